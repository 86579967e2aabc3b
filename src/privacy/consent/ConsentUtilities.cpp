/*
 * Looks up the device's country code in fixed lists. GB counts as European through the second
 * list, while JP is in none and gives false for all three questions.
 */
#include "privacy/consent/ConsentUtilities.h"

#include <algorithm>
#include <span>

#include "core/native/Native.h"

namespace TessoraCore::Consent {

using Utilities::Native;

namespace {

bool IsDeviceIn(std::span<const std::string_view> countries) {
    return std::ranges::find(countries, Native::CountryCode()) != countries.end();
}

}  // namespace

bool ConsentUtilities::IsEuropeanUser() {
    return IsDeviceIn(EuropeanEconomicAreaCountries) || IsDeviceIn(ExtraEeaCountries);
}

bool ConsentUtilities::IsOptInUser() {
    return IsDeviceIn(OptInCountries);
}

bool ConsentUtilities::IsAmericanUser() {
    return Native::CountryCode() == "US";
}

}  // namespace TessoraCore::Consent
