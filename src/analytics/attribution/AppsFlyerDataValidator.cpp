/*
 * Checks an event's name, then its parameters, against the limits of the attribution service. A
 * bad event name refuses the event, whereas a bad parameter is erased from the caller's map and
 * the rest stands. Refusals are reported through AppsFlyerLogger and come back as false, not as a
 * thrown exception.
 */
#include "analytics/attribution/AppsFlyerDataValidator.h"

#include <iterator>
#include <string>

#include "analytics/ProviderSupport.h"
#include "analytics/attribution/AppsFlyerLogger.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "framework/bus/messages/AnalyticsExceptions.h"

namespace Tessora::Modules::AppsFlyer {

using TessoraCore::Analytics::InvalidNameException;
using TessoraCore::Analytics::InvalidParameterException;
using TessoraCore::Analytics::IsIdentifier;

namespace {

InvalidNameException BadName(std::string_view kind, std::string_view name, std::size_t maxLength) {
    return InvalidNameException(
        Format("{0} name {1} is invalid. Only alphanumeric characters and underscores are allowed, it must start "
               "with a letter and be up to {2} characters long.",
               kind, Log::Quote(name), maxLength));
}

/// Reports the error, followed by where it was found. Always false.
bool Refuse(const std::exception& error, std::string_view place) {
    AppsFlyerLogger::LogError(Format("{0} {1}", error.what(), place), error);
    return false;
}

}  // namespace

bool AppsFlyerDataValidator::ValidateEvent(std::string_view eventName, Platform::AttributionParameters& parameters) {
    if (!ValidateEventName(eventName)) return false;
    // erase invalidates the entry's iterator, so the loop goes on from the one it returns. The
    // name and value refer into the entry and must not be used after that.
    for (auto entry = parameters.begin(); entry != parameters.end();) {
        const auto& [name, value] = *entry;
        // The value is not checked once the name has failed, so a bad parameter is reported once.
        const bool isValid = ValidateParameterName(eventName, name) && ValidateParameterValue(eventName, name, value);
        entry = isValid ? std::next(entry) : parameters.erase(entry);
    }
    // True even if no parameter is left: the event then goes out with its name alone.
    return true;
}

bool AppsFlyerDataValidator::ValidateEventName(std::string_view name) {
    // IsIdentifier also refuses an empty name.
    if (IsIdentifier(name, MaxEventNameLength)) return true;
    return Refuse(BadName("Event", name, MaxEventNameLength), Format("Event name: {0}.", Log::Quote(name)));
}

bool AppsFlyerDataValidator::ValidateParameterName(std::string_view eventName, std::string_view name) {
    if (IsIdentifier(name, MaxParameterNameLength)) return true;
    return Refuse(BadName("Parameter", name, MaxParameterNameLength),
                  Format("Event name: {0}, parameter name: {1}.", Log::Quote(eventName), Log::Quote(name)));
}

bool AppsFlyerDataValidator::ValidateParameterValue(std::string_view eventName, std::string_view name,
                                                    std::string_view value) {
    // Counts UTF-16 units, not bytes: "é" is two bytes in UTF-8 but counts as one, and an emoji
    // outside the basic plane counts as two. An empty value passes, and a line break refuses a
    // value of any length.
    if (Utf16Length(value) <= MaxParameterValueLength && !Contains(value, "\n")) return true;
    const InvalidParameterException error(
        Format("Parameter value for parameter {0} is invalid. It must be up to {1} characters long.", Log::Quote(name),
               MaxParameterValueLength));
    return Refuse(error, Format("Event name: {0}, parameter name: {1}, parameter value: {2}.", Log::Quote(eventName),
                                Log::Quote(name), Log::Quote(value)));
}

}  // namespace Tessora::Modules::AppsFlyer
