// Stands in for the analytics service: while collection is on, the journal gets what it would have sent.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/services/Reply.h"
#include "platform/IAnalyticsService.h"

namespace Desktop {

// Collection starts off, so whatever is logged before SetCollectionEnabled(true) is dropped, not
// queued. The switch itself leaves no entry in the journal, and the id from GetInstanceIdAsync
// does not depend on it.
class AnalyticsService final : public Platform::IAnalyticsService {
public:
    static constexpr std::string_view Section = "Analytics";

    // Fixed once the service is constructed. The description below lets code read the members by
    // name.
    struct Behaviour {
        Reply InstanceId;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (InstanceId), (), ())
    };

    AnalyticsService(const Device& device, Behaviour behaviour) : _device(device), _behaviour(behaviour) {}

    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetSessionTimeoutDuration(TimeSpan duration) override;
    void LogEvent(std::string_view name, std::span<const Platform::EventParameter> parameters) override;
    Task<std::string> GetInstanceIdAsync() override;

private:
    void Record(std::string_view call, const Json& details);

    // Held by reference, so the device must outlive the service.
    const Device& _device;
    const Behaviour _behaviour;
    bool _isCollecting = false;
};

}  // namespace Desktop
