// The analytics service's rules for names and values.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace Tessora::Modules::Firebase::Analytics::Provider {

/// Is told of each broken rule.
using RuleLogger = std::function<void(std::string_view text, const std::exception& error)>;

/// Each check reports the first rule that is broken, and then answers false. Lengths are in UTF-16 units.
class FirebaseDataValidator {
public:
    static constexpr std::size_t MaxEventNameLength = 40;
    static constexpr std::size_t MaxParameterNameLength = 40;
    static constexpr std::size_t MaxPropertyNameLength = 24;
    static constexpr std::size_t MaxPropertyValueLength = 36;
    static constexpr std::size_t MaxParameterValueLength = 100;
    static constexpr std::size_t MaxParameterCount = 25;

    explicit FirebaseDataValidator(RuleLogger logger) : _logger(std::move(logger)) {}

    /// False for a text with a reserved prefix.
    static bool IsStringAllowed(std::string_view text);
    static bool IsEventNameReserved(std::string_view name);
    static bool IsPropertyNameReserved(std::string_view name);

    bool ValidateEventName(std::string_view name) const;
    bool ValidateParametersLength(std::string_view eventName, std::size_t count) const;
    bool ValidateParameterName(std::string_view eventName, std::string_view name) const;
    bool ValidateParameterValue(std::string_view eventName, std::string_view name, std::string_view value) const;
    bool ValidatePropertyData(std::string_view name, std::string_view value) const;

private:
    /// Reports the error, followed by the rule that it breaks. Always false.
    bool Refuse(const std::exception& error, std::string_view rule) const;

    RuleLogger _logger;
};

}  // namespace Tessora::Modules::Firebase::Analytics::Provider
