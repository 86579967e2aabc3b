// Stands in for the group's Android class, which looks up the advertising id and whether it may be used.
#pragma once

#include <string>
#include <string_view>

#include "desktop/Device.h"

namespace Desktop {

class Autofill {
public:
    static constexpr std::string_view Section = "Autofill";

    struct Behaviour {
        /// When off, the id is all zeros, as on a phone.
        bool IsAdTrackingEnabled = true;
        /// Unless empty, both look-ups fail with this text.
        std::string Exception;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (IsAdTrackingEnabled, Exception), (), ())
    };

    Autofill(const Device& device, Behaviour behaviour);

private:
    std::string TrackingState() const;
    std::string AdvertisingId() const;
    std::string Answer(std::string_view member, std::string_view value) const;

    const Device& _device;
    const Behaviour _behaviour;
};

}  // namespace Desktop
