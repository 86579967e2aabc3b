// The attribution service's rules for names and values.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/IAttributionService.h"

namespace Tessora::Modules::AppsFlyer {

/// Every broken rule is reported. Lengths are in UTF-16 units.
class AppsFlyerDataValidator {
public:
    static constexpr std::size_t MaxEventNameLength = 100;
    static constexpr std::size_t MaxParameterNameLength = 50;
    static constexpr std::size_t MaxParameterValueLength = 1000;

    /// False only for a bad event name; bad parameters are removed.
    static bool ValidateEvent(std::string_view eventName, Platform::AttributionParameters& parameters);
    static bool ValidateEventName(std::string_view name);
    static bool ValidateParameterName(std::string_view eventName, std::string_view name);
    static bool ValidateParameterValue(std::string_view eventName, std::string_view name, std::string_view value);
};

}  // namespace Tessora::Modules::AppsFlyer
