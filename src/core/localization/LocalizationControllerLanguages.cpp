// The part of `LocalizationController` that converts between languages, codes and countries.
#include <algorithm>

#include "base/Log.h"
#include "base/text/Strings.h"
#include "core/localization/LocalizationController.h"
#include "core/localization/LocalizationHelper.h"
#include "engine/app/Application.h"

namespace Trelvok::Localization::Core {

using namespace Helpers::LocalizationHelper;

namespace {

struct LanguageCodes {
    Language Id;
    std::string_view Codes;  ///< Separated by blanks.

    // Compares whole codes, and case counts: "b" doesn't match the entry "be".
    bool Has(std::string_view code) const { return std::ranges::count(Split(Codes, ' '), code) > 0; }
};

// Consulted only for a code that the helper's table doesn't know. "gr" is German here but Greek in
// `Countries`, so the two tables can't be merged.
constexpr LanguageCodes MisnamedFolders[] = {
    {Language::German, "gr"},
    {Language::Spanish, "sp"},
    {Language::Portuguese, "pt-BR"},
    {Language::Norwegian, "nb"},
};

// Gives each country a single language, so "ch" is German and "be" is French. The codes have to be
// in lower case, because the argument is lowered before it is compared.
constexpr LanguageCodes Countries[] = {
    {Language::French, "be bf cf cg ci dj fr ga gn ht km lu mc mg ne rw sc sn td tg"},
    {Language::Spanish, "ar bo cl co cr cu do ec es gq gt hn mx ni pa pe py sv uy ve"},
    {Language::Portuguese, "ao br cv gw mz pt st tl"},
    {Language::German, "at ch de li"},
    {Language::Greek, "cy gr"},
    {Language::Indonesian, "id"},
    {Language::Italian, "it"},
    {Language::Turkish, "tr"},
};

// Keeps the order in which items first came.
template <class T>
void AddOnce(std::vector<T>& items, const T& item) {
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
}

}  // namespace

std::optional<std::string> LocalizationController::GetISOCountryCodeFromLanguage(Language language) {
    if (const auto code = LanguageToIsoCode(language)) return std::string(*code);
    Log::Warning("No code found for language:{}", language);
    return std::nullopt;
}

// The proper codes are tried first. "nb" isn't among them, so it is found in `MisnamedFolders` and
// gives Norwegian, with a warning that names "no".
Language LocalizationController::GetLanguageFromISOLanguageCode(std::string_view isoCode) {
    if (const auto language = IsoCodeToLanguage(isoCode)) return *language;
    for (const auto& folder : MisnamedFolders) {
        if (!folder.Has(isoCode)) continue;
        // `value()` throws for a language without a code, so a row added to `MisnamedFolders`
        // needs a language that has one.
        Log::Warning("There is a folder named '{}' which isn't the correct code for {}. The correct code is '{}'",
                     isoCode, folder.Id, LanguageToIsoCode(folder.Id).value());
        return folder.Id;
    }
    Log::Warning("No language found for ISO code:{}", Log::Quote(isoCode));
    return Language::Unknown;
}

Language LocalizationController::GetLanguageFromISOCountryCode(std::string_view isoCode) {
    for (const auto& countries : Countries) {
        if (countries.Has(ToLower(isoCode))) return countries.Id;
    }
    // A country that no row lists gives English without a log entry.
    return Language::English;
}

std::string LocalizationController::GetLanguageNameInNativeLanguage(Language language) {
    // The enumerator's name stands in for a language that has no row in the helper's table.
    return std::string(NativeLanguageName(language).value_or(EnumName(language)));
}

Language LocalizationController::DeviceLanguage() {
    // Looks only at the helper's table, not at `MisnamedFolders`, and logs nothing when the code
    // isn't there.
    return IsoCodeToLanguage(Application::Device().Language).value_or(Language::Unknown);
}

Language LocalizationController::GetDeviceSupportedLanguage() {
    return RequiredSettings().IsLanguageSupported(DeviceLanguage()) ? DeviceLanguage() : Language::English;
}

std::vector<Language> LocalizationController::GetSupportedLanguages() {
    const LocalizationSettings& settings = RequiredSettings();
    std::vector languages{Language::English};
    if (settings.useOnlyEnglish) return languages;
    // As a vector, this has the same type as `supportedLanguages`, so the conditional below refers
    // to one of the two and copies neither.
    const std::vector<Language> all(EnumValues<Language>.begin(), EnumValues<Language>.end());
    for (const Language language : settings.supportAllLanguages ? all : settings.supportedLanguages) {
        // English is in the list already. A setting of French, English, French therefore gives
        // English, French.
        AddOnce(languages, language);
    }
    return languages;
}

std::vector<std::string> LocalizationController::GetSupportedLanguagesCodes() {
    std::vector<std::string> codes;
    for (const Language language : GetSupportedLanguages()) {
        // Comes before the lookup of the code, which would log a warning for `Unknown`.
        if (IsUnhandledLanguage(language)) continue;
        // `Chinese` and `ChineseSimplified` share "zh", which is listed once.
        if (const auto code = GetISOCountryCodeFromLanguage(language)) AddOnce(codes, *code);
    }
    return codes;
}

bool LocalizationController::IsUnhandledLanguage(Language language) {
    return language == Language::ChineseTraditional || language == Language::Unknown;
}

}  // namespace Trelvok::Localization::Core
