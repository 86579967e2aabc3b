// Stands in for the social network's SDK: the journal gets what it would have sent.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/services/Reply.h"
#include "platform/ISocialService.h"

namespace Desktop {

// Answers the social interface with journal entries: the short calls are written here and pass
// through Record, which files them under "social". Of the profile's behaviour it keeps the reply
// to Init and the initial value of the flag that IsInitialized returns.
class SocialService final : public Platform::ISocialService {
public:
    static constexpr std::string_view Section = "Social";

    struct Behaviour {
        Reply Init;
        // True makes the service count as initialized before Init is called, and a failing Init
        // does not take that back.
        bool IsInitializedAtLaunch = false;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (Init, IsInitializedAtLaunch), (), ())
    };

    SocialService(const Device& device, Behaviour behaviour)
        : _journal(device.Journal), _initReply(behaviour.Init), _isInitialized(behaviour.IsInitializedAtLaunch) {}

    Platform::SocialSettings Settings() const override;
    bool IsInitialized() const override { return _isInitialized; }
    // The settings go unused. onComplete must hold a function, because it is called without a
    // check.
    void Init(const Platform::SocialSettings& settings, bool isLogging, std::string_view locale,
              std::function<void()> onComplete) override;
    void ActivateApp() override { Record("activate_app", Json::object()); }

    void SetAutoLogAppEventsEnabled(bool isEnabled) override { RecordSwitch("set_auto_log", isEnabled); }
    void SetAdvertiserTrackingEnabled(bool isEnabled) override { RecordSwitch("set_advertiser_tracking", isEnabled); }
    void SetAdvertiserIDCollectionEnabled(bool isEnabled) override { RecordSwitch("set_advertiser_id", isEnabled); }

    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     std::span<const Platform::EventParameter> parameters) override;
    void LogPurchase(const Decimal& amount, std::string_view currency,
                     std::span<const Platform::EventParameter> parameters) override;

private:
    // Takes the callback by value, since the coroutine goes on after Init has returned.
    Task<> CompleteInit(std::function<void()> onComplete);
    void RecordSwitch(std::string_view call, bool isEnabled) { Record(call, {{"enabled", isEnabled}}); }
    void Record(std::string_view call, const Json& details) { _journal.Record("social", call, details); }

    // Belongs to the device, so the journal must outlive this service.
    Journal& _journal;
    const Reply _initReply;
    // Set when the reply to Init succeeds, and not cleared again.
    bool _isInitialized;
};

}  // namespace Desktop
