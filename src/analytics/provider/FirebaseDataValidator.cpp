/*
 * Checks names, values and parameter counts against fixed limits and lists, changing nothing. A
 * check for a name goes from its form to the reserved prefixes and, for events and user
 * properties, on to the reserved names. The first rule broken ends the check through one shared
 * helper, which logs the problem together with the rule and answers false. The caller is expected
 * to pass text already fitted for sending, since the answer holds only for the exact text given.
 */
#include "analytics/provider/FirebaseDataValidator.h"

#include <algorithm>
#include <string>

#include "analytics/ProviderSupport.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Unicode.h"
#include "framework/bus/messages/AnalyticsExceptions.h"

namespace Tessora::Modules::Firebase::Analytics::Provider {

using namespace TessoraCore::Analytics;

namespace {

// PrefixRule spells these prefixes out again in its message, so a change here needs the same
// change there.
constexpr std::string_view ReservedPrefixes[] = {"firebase_", "google_", "ga_"};

// clang-format off
constexpr std::string_view ReservedEventNames[] = {
    "ad_activeview", "ad_click", "ad_exposure", "ad_query", "ad_reward", "adunit_exposure",
    "app_background", "app_clear_data", "app_exception", "app_remove", "app_store_refund",
    "app_store_subscription_cancel", "app_store_subscription_convert", "app_store_subscription_renew",
    "app_update", "app_upgrade", "dynamic_link_app_open", "dynamic_link_app_update", "dynamic_link_first_open",
    "error", "first_open", "first_visit", "in_app_purchase",
    "notification_dismiss", "notification_foreground", "notification_open", "notification_receive",
    "os_update", "session_start", "session_start_with_rollout", "user_engagement",
};
// clang-format on

constexpr std::string_view ReservedPropertyNames[] = {"first_open_time", "first_visit_time", "last_deep_link_referrer",
                                                      "user_id", "first_open_after_install"};

// The limit is passed in from the constant that the check used, so the message follows when a
// limit changes.
std::string NamingRule(std::string_view kind, std::size_t maxLength) {
    return Format(
        "Firebase {0} names must start with a letter and contain only letters, numbers and underscores and be up to "
        "{1} characters long.",
        kind, maxLength);
}

std::string PrefixRule(std::string_view things) {
    return Format("Firebase does not allow {0} starting with `firebase_`, `google_` or `ga_`.", things);
}

// The limit fills {0} and the kind fills {1}, the reverse of the parameter order. With "property"
// and 36 it reads "Firebase allows up to 36 characters for property values."
std::string LengthRule(std::string_view kind, std::size_t maxLength) {
    return Format("Firebase allows up to {0} characters for {1} values.", maxLength, kind);
}

}  // namespace

// Compares the start of the text only, and with regard to case: `ga_level` is refused, while
// `game_start` and `my_ga_level` pass.
bool FirebaseDataValidator::IsStringAllowed(std::string_view text) {
    return std::ranges::none_of(ReservedPrefixes, [text](std::string_view prefix) { return text.starts_with(prefix); });
}

// Only a match of the whole name counts: `error` is reserved, `error_shown` is not.
bool FirebaseDataValidator::IsEventNameReserved(std::string_view name) {
    return std::ranges::count(ReservedEventNames, name) > 0;
}

bool FirebaseDataValidator::IsPropertyNameReserved(std::string_view name) {
    return std::ranges::count(ReservedPropertyNames, name) > 0;
}

bool FirebaseDataValidator::ValidateEventName(std::string_view name) const {
    // Characters and length are tested in one call, which is why the message names both as
    // possible causes.
    if (!IsIdentifier(name, MaxEventNameLength)) {
        return Refuse(InvalidNameException(
                          Format("Event name {0} contains invalid characters or it is too long.", Log::Quote(name))),
                      NamingRule("event", MaxEventNameLength));
    }
    if (!IsStringAllowed(name)) {
        return Refuse(NameNotAllowedException(Format("Event name {0} is not allowed.", Log::Quote(name))),
                      PrefixRule("event names"));
    }
    // This list needs its own test because its names are well formed and have none of the reserved
    // prefixes, so `session_start` gets through both checks above.
    if (IsEventNameReserved(name)) {
        return Refuse(NameNotAllowedException(Format("Event name {0} is reserved.", Log::Quote(name))),
                      "Firebase does not accept events with reserved event names.");
    }
    return true;
}

bool FirebaseDataValidator::ValidateParametersLength(std::string_view eventName, std::size_t count) const {
    // The limit itself is allowed: 25 parameters pass and 26 are refused. FirebaseProvider gives
    // the count as received, before any single parameter is dropped.
    if (count <= MaxParameterCount) return true;
    return Refuse(
        TooManyParametersException(Format("Event {0} has too many parameters ({1}).", Log::Quote(eventName), count)),
        Format("Firebase allows up to {0} parameters.", MaxParameterCount));
}

// The event name serves only the report and is not checked again. Parameters have no list of
// reserved names, so the prefix test is the last one.
bool FirebaseDataValidator::ValidateParameterName(std::string_view eventName, std::string_view name) const {
    if (!IsIdentifier(name, MaxParameterNameLength)) {
        return Refuse(InvalidNameException(Format("Parameter name {0} for event {1} is not allowed.", Log::Quote(name),
                                                  Log::Quote(eventName))),
                      NamingRule("parameter", MaxParameterNameLength));
    }
    if (!IsStringAllowed(name)) {
        return Refuse(NameNotAllowedException(Format("Parameter name {0} is not allowed.", Log::Quote(name))),
                      PrefixRule("parameters"));
    }
    return true;
}

// Meant for text values; FirebaseProvider does not call it for numbers. A value of exactly 100
// units passes.
bool FirebaseDataValidator::ValidateParameterValue(std::string_view eventName, std::string_view name,
                                                   std::string_view value) const {
    if (Utf16Length(value) <= MaxParameterValueLength) return true;
    const std::string problem = Format("Value {0} of parameter {1} for event {2} is too long.", Log::Quote(value),
                                       Log::Quote(name), Log::Quote(eventName));
    return Refuse(ValueTooLongException(problem), LengthRule("parameter", MaxParameterValueLength));
}

// Name and value are judged together because a property is sent as a pair, so one bad half refuses
// both. The name goes first, and a bad name hides a value that is also too long.
bool FirebaseDataValidator::ValidatePropertyData(std::string_view name, std::string_view value) const {
    if (!IsIdentifier(name, MaxPropertyNameLength)) {
        const std::string problem =
            Format("User property name {0} contains invalid characters or it is too long.", Log::Quote(name));
        return Refuse(InvalidNameException(problem), NamingRule("user property", MaxPropertyNameLength));
    }
    if (!IsStringAllowed(name)) {
        return Refuse(NameNotAllowedException(Format("User property name {0} is not allowed.", Log::Quote(name))),
                      PrefixRule("user properties"));
    }
    if (IsPropertyNameReserved(name)) {
        return Refuse(NameNotAllowedException(Format("Property name {0} is reserved.", Log::Quote(name))),
                      "Firebase does not accept properties with reserved names.");
    }
    // Only the length of a value matters, so spaces, punctuation and an empty value are accepted.
    if (Utf16Length(value) > MaxPropertyValueLength) {
        const std::string problem =
            Format("User property value {0} for property {1} is too long.", Log::Quote(value), Log::Quote(name));
        return Refuse(ValueTooLongException(problem), LengthRule("property", MaxPropertyValueLength));
    }
    return true;
}

// The error arrives by reference to its base, which keeps its real type for the logger. The
// callers pass temporaries, and the joined text is one too, so a logger must copy whatever it
// wants to keep after the call.
bool FirebaseDataValidator::Refuse(const std::exception& error, std::string_view rule) const {
    _logger(Format("{0} {1}", error.what(), rule), error);
    return false;
}

}  // namespace Tessora::Modules::Firebase::Analytics::Provider
