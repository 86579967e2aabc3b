// Stands in for the tracking prompt of iOS, and for the page of its settings that changes the answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/device/SavedState.h"
#include "platform/ITrackingAuthorization.h"

namespace Desktop {

class TrackingAuthorization final : public Platform::ITrackingAuthorization {
public:
    static constexpr std::string_view Section = "Tracking";

    struct Behaviour {
        /// The choice in the system's settings. It overrules the prompt, which is then never shown.
        std::optional<bool> IsAllowed;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (IsAllowed), (), ())
    };

    TrackingAuthorization(const Device& device, Behaviour behaviour);

    std::optional<bool> IsAllowed() const override;
    void Request(Handler<bool> onAnswered) override;
    void OpenSettings() override;

private:
    void Ask(std::string title, Handler<bool> onAnswered);

    const Device& _device;
    const Behaviour _settings;
    SavedState<Behaviour> _answer;
};

}  // namespace Desktop
