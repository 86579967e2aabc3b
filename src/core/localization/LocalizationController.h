// The one entry point for localized text.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "core/localization/LocalizationSettings.h"

namespace Trelvok::Localization::Core {

/// A key is looked up in the current language and then in English. Until settings have been enabled nothing is found,
/// and the operations that concern the offered languages throw `InvalidOperation`. Main thread only.
class LocalizationController {
public:
    using Parameters = std::vector<std::string>;

    static constexpr std::string_view AppNameKey = "app_name";
    static constexpr std::string_view AppDisplayNameKey = "app_display_name";

    // These three are null until there is one, and good until other settings are enabled.
    static const LocalizationSettings* Settings();
    static const LocalizationDictionary* CurrentLanguageDictionary();
    static const LocalizationDictionary* FallbackLanguageDictionary();

    static Language CurrentLanguage();
    /// Raised after every switch of language.
    static Event<>& OnLocalizationUpdateEvent();

    /// Applies the stored choice of language, or else the device's.
    static void Initialize();
    /// Applies and stores a language. One that is not supported changes nothing.
    static void ChangeLanguage(Language newLanguage);

    /// A missing key is logged, and comes back as its own text.
    static std::string Get(std::string_view key);
    template <DescribedEnum Enum>
    static std::string Get(Enum key) {
        return Get(EnumName(key));
    }
    static std::string Get(std::string_view key, std::string_view fallbackValue);

    /// Fills in "{0}", "{1}"... Whatever goes wrong, absent parameters included, gives the fallback as it stands.
    static std::optional<std::string> Get(std::string_view key, const std::optional<std::string>& fallbackValue,
                                          const std::optional<Parameters>& parameters);
    static std::string Get(std::string_view key, std::string_view fallbackValue,
                           std::initializer_list<std::string> parameters);

    /// The key of an English text.
    static std::optional<std::string> TryGetKey(std::string_view value);
    static std::string GetValueForLanguage(std::string_view key, Language language);
    /// Leaves out a language whose own dictionary lacks the key.
    static OrderedMap<Language, std::string> GetValueForEachLanguage(std::string_view key);
    static std::string AppName();

    /// A language code, despite the name.
    static std::optional<std::string> GetISOCountryCodeFromLanguage(Language language);
    static Language GetLanguageFromISOLanguageCode(std::string_view isoCode);
    static Language GetLanguageFromISOCountryCode(std::string_view isoCode);
    static std::string GetLanguageNameInNativeLanguage(Language language);
    static Language DeviceLanguage();
    /// English when the device's language is not supported.
    static Language GetDeviceSupportedLanguage();
    /// English first.
    static std::vector<Language> GetSupportedLanguages();
    static std::vector<std::string> GetSupportedLanguagesCodes();
    static bool IsUnhandledLanguage(Language language);

    // Months count from 1 for January, and days from 1 for Sunday. Any other number gives the empty text.
    static std::string GetMonthLocalization(int month);
    static std::string GetShortMonthLocalization(int month);
    static std::string GetDayLocalization(int day);
    static std::string GetShortDayLocalization(int day);

    static std::string GetYearWordShortLocalization() { return Get("lc_date_year_short", "y"); }
    static std::string GetMonthWordShortLocalization() { return Get("lc_date_month_short", "m"); }
    static std::string GetDayWordShortLocalization() { return Get("lc_date_day_short", "d"); }
    static std::string GetHourWordShortLocalization() { return Get("lc_date_hour_short", "h"); }
    static std::string GetMinuteWordShortLocalization() { return Get("lc_date_minute_short", "m"); }
    static std::string GetSecondsWordShortLocalization() { return Get("lc_date_second_short", "s"); }

    // Today's date. A pattern with stray braces throws FormatError.
    static std::string GetShortDateLocalization();
    static std::string GetLongDateLocalization();

private:
    friend struct LocalizationSettings;

    static void SetSettings(LocalizationSettings settings);
    static const LocalizationSettings& RequiredSettings();
    static bool Apply(Language language);
};

}  // namespace Trelvok::Localization::Core
