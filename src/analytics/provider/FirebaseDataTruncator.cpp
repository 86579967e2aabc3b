/*
 * Each public method picks a limit from the validator and an error type, and leaves the work to
 * one shared template. Text within its limit comes back unchanged and unreported; longer text is
 * cut, and the cut goes to the logger without being thrown. Because the limits are the validator's
 * own constants, cutting and checking agree on the lengths.
 */
#include "analytics/provider/FirebaseDataTruncator.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Unicode.h"
#include "framework/bus/messages/AnalyticsExceptions.h"

namespace Tessora::Modules::Firebase::Analytics::Provider {

using TessoraCore::Analytics::InvalidNameException;
using TessoraCore::Analytics::ValueTooLongException;
using Limits = FirebaseDataValidator;

template <class Error>
std::string FirebaseDataTruncator::TryTruncate(std::string_view what, std::string_view text,
                                               std::size_t maxLength) const {
    // Length is counted in UTF-16 units, not bytes: 40 letters of two bytes each still fit a limit
    // of 40.
    if (Utf16Length(text) <= maxLength) return std::string(text);
    std::string cut = TruncateUtf16(text, maxLength);
    const std::string report =
        Format("{0} {1} was too long, will be truncated to {2}.", what, Log::Quote(text), Log::Quote(cut));
    // One sentence serves both as the log text and as the error's message.
    _logger(report, Error(report));
    return cut;
}

std::string FirebaseDataTruncator::TruncateEventName(std::string_view name) const {
    return TryTruncate<InvalidNameException>("Event name", name, Limits::MaxEventNameLength);
}

std::string FirebaseDataTruncator::TruncateParameterName(std::string_view name) const {
    return TryTruncate<InvalidNameException>("Parameter name", name, Limits::MaxParameterNameLength);
}

std::string FirebaseDataTruncator::TruncateParameterValue(std::string_view value) const {
    return TryTruncate<ValueTooLongException>("Parameter value", value, Limits::MaxParameterValueLength);
}

std::string FirebaseDataTruncator::TruncatePropertyName(std::string_view name) const {
    return TryTruncate<InvalidNameException>("Property name", name, Limits::MaxPropertyNameLength);
}

std::string FirebaseDataTruncator::TruncatePropertyValue(std::string_view value) const {
    return TryTruncate<ValueTooLongException>("Property value", value, Limits::MaxPropertyValueLength);
}

}  // namespace Tessora::Modules::Firebase::Analytics::Provider
