// Cuts names and values to the analytics service's limits, and reports each cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "analytics/provider/FirebaseDataValidator.h"

namespace Tessora::Modules::Firebase::Analytics::Provider {

// Looks at length alone. Bad characters, reserved prefixes and reserved names pass through here
// and are left to FirebaseDataValidator.
class FirebaseDataTruncator {
public:
    explicit FirebaseDataTruncator(RuleLogger logger) : _logger(std::move(logger)) {}

    std::string TruncateEventName(std::string_view name) const;
    std::string TruncateParameterName(std::string_view name) const;
    // Parameter values keep up to 100 units and property values only 36, so the two methods are
    // not interchangeable.
    std::string TruncateParameterValue(std::string_view value) const;
    std::string TruncatePropertyName(std::string_view name) const;
    std::string TruncatePropertyValue(std::string_view value) const;

private:
    // `Error` is the exception type that the report carries; it must be constructible from the
    // report's text.
    template <class Error>
    std::string TryTruncate(std::string_view what, std::string_view text, std::size_t maxLength) const;

    RuleLogger _logger;
};

}  // namespace Tessora::Modules::Firebase::Analytics::Provider
