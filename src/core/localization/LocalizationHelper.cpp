/*
 * Answers questions about a language from one constant table, searched from the top by language or
 * by code. The three public functions share `Find`, which gives the first matching row or null,
 * and turn null into an empty optional. The table never changes and its views point to string
 * literals, so the results stay valid for the whole run and no lock is needed.
 */
#include "core/localization/LocalizationHelper.h"

#include <algorithm>
#include <iterator>

namespace Trelvok::Localization::Helpers::LocalizationHelper {

namespace {

struct LanguageFacts {
    Language Id;
    std::string_view NativeName;
    // Empty for a language that has no code.
    std::optional<std::string_view> IsoCode;
};

// Order matters where rows share a code: `Chinese` has to stand before `ChineseSimplified` and
// `ChineseTraditional`, because a search for "zh" stops at the first. A language without a row has
// neither a native name nor a code.
constexpr LanguageFacts Languages[] = {
    {Language::Afrikaans, "Afrikaans", "af"},
    {Language::Arabic, "العربية", "ar"},
    {Language::Basque, "Euskara", "eu"},
    {Language::Belarusian, "Беларуская", "be"},
    {Language::Bulgarian, "Български", "bg"},
    {Language::Catalan, "Català", "ca"},
    {Language::Chinese, "中文", "zh"},
    {Language::Czech, "Čeština", "cs"},
    {Language::Danish, "Dansk", "da"},
    {Language::Dutch, "Nederlands", "nl"},
    {Language::English, "English", "en"},
    {Language::Estonian, "Eesti", "et"},
    {Language::Faroese, "Føroyskt", "fo"},
    {Language::Finnish, "Suomi", "fi"},
    {Language::French, "Français", "fr"},
    {Language::German, "Deutsch", "de"},
    {Language::Greek, "Ελληνικά", "el"},
    {Language::Hebrew, "עברית", "he"},
    {Language::Hungarian, "Magyar", "hu"},
    {Language::Icelandic, "Íslenska", "is"},
    {Language::Indonesian, "Bahasa Indonesia", "id"},
    {Language::Italian, "Italiano", "it"},
    {Language::Japanese, "日本語", "ja"},
    {Language::Korean, "한국어", "ko"},
    {Language::Latvian, "Latviešu", "lv"},
    {Language::Lithuanian, "Lietuvių", "lt"},
    {Language::Norwegian, "Norsk", "no"},
    {Language::Polish, "Polski", "pl"},
    {Language::Portuguese, "Português", "pt"},
    {Language::Romanian, "Română", "ro"},
    {Language::Russian, "Русский", "ru"},
    {Language::SerboCroatian, "Српскохрватски", "sr"},
    {Language::Slovak, "Slovenčina", "sk"},
    {Language::Slovenian, "Slovenščina", "sl"},
    {Language::Spanish, "Español", "es"},
    {Language::Swedish, "Svenska", "sv"},
    {Language::Thai, "ไทย", "th"},
    {Language::Turkish, "Türkçe", "tr"},
    {Language::Ukrainian, "Українська", "uk"},
    {Language::Vietnamese, "Tiếng Việt", "vi"},
    {Language::ChineseSimplified, "简体中文", "zh"},
    {Language::ChineseTraditional, "繁體中文", "zh"},
    {Language::Hindi, "हिन्दी", "hi"},
    {Language::Unknown, "Unknown", std::nullopt},
};

// `field` is a pointer to the member to compare, which lets one search serve both the language and
// the code.
template <class Value, class Field>
const LanguageFacts* Find(const Value& value, Field field) {
    const auto* found = std::ranges::find(Languages, value, field);
    // The end of the array isn't a row and must not be read, so it becomes null here.
    return found == std::end(Languages) ? nullptr : found;
}

}  // namespace

std::optional<std::string_view> NativeLanguageName(Language language) {
    const auto* facts = Find(language, &LanguageFacts::Id);
    return facts ? std::optional(facts->NativeName) : std::nullopt;
}

std::optional<std::string_view> LanguageToIsoCode(Language language) {
    const auto* facts = Find(language, &LanguageFacts::Id);
    // Empty in two cases: the language has no row, or its row has no code.
    return facts ? facts->IsoCode : std::nullopt;
}

std::optional<Language> IsoCodeToLanguage(std::string_view isoCode) {
    // The code is wrapped to compare with the optional member. A filled optional never equals an
    // empty one, so the row of `Unknown` can't match. Case counts: "de" is found, "DE" is not.
    const auto* facts = Find(std::optional(isoCode), &LanguageFacts::IsoCode);
    return facts ? std::optional(facts->Id) : std::nullopt;
}

}  // namespace Trelvok::Localization::Helpers::LocalizationHelper
