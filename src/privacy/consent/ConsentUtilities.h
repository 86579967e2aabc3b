// The regions whose laws decide how consent is asked for.
#pragma once

#include <array>
#include <string_view>

namespace TessoraCore::Consent {

/// The device's country is read at each call and compared exactly.
class ConsentUtilities {
public:
    static constexpr auto EuropeanEconomicAreaCountries = std::to_array<std::string_view>(
        {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
         "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"});
    static constexpr auto ExtraEeaCountries = std::to_array<std::string_view>({"GB", "CH"});
    static constexpr auto OptInCountries = std::to_array<std::string_view>({"BR", "CA"});

    /// Where the consent platform asks about targeted ads.
    static bool IsEuropeanUser();
    /// Where the app's own panel asks about them.
    static bool IsOptInUser();
    static bool IsAmericanUser();
};

}  // namespace TessoraCore::Consent
