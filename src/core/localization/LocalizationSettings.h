// Which languages the app offers, and their dictionaries.
#pragma once

#include <string_view>
#include <vector>

#include "core/localization/LocalizationDictionary.h"

namespace Trelvok::Localization::Core {

struct LocalizationSettings {
    static constexpr std::string_view AssetPath = "Localization/LocalizationSettings.json";
    /// A match within a text refers to another key.
    static constexpr const char* KEY_INSIDE_VALUE_PATTERN = "@@(.*?)@@";

    /// Reads the asset, and the dictionaries that it names by their paths.
    static LocalizationSettings Load(std::string_view path = AssetPath);

    /// Makes these the settings in use, and chooses the language.
    static void Enable(LocalizationSettings settings);

    /// English always is.
    bool IsLanguageSupported(Language language) const;
    /// The English one for a language that has none.
    const LocalizationDictionary& GetLanguageDictionary(Language language) const;

    bool useOnlyEnglish = false;
    bool supportAllLanguages = true;
    /// Counts only while `supportAllLanguages` is off.
    std::vector<Language> supportedLanguages;
    LocalizationDictionary englishLanguageDictionary{"English", Language::English};
    std::vector<LocalizationDictionary> additionalLanguageDictionary;
};

}  // namespace Trelvok::Localization::Core
