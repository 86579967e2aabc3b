/*
 * Reads the settings asset with its dictionaries, puts settings into use and answers which
 * languages are offered and which texts serve them. Support and texts are separate questions: a
 * language can be supported without a dictionary of its own, and then gets the English one.
 */
#include "core/localization/LocalizationSettings.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/json/Serialization.h"
#include "core/localization/LocalizationController.h"
#include "engine/resources/Resources.h"

namespace Trelvok::Localization::Core {

namespace {

// Holds paths where `LocalizationSettings` holds loaded dictionaries, so `Load` has to convert one
// into the other.
struct SettingsFile {
    bool useOnlyEnglish = false;
    bool supportAllLanguages = true;
    std::vector<Language> supportedLanguages;
    std::string englishLanguageDictionary;
    std::vector<std::string> additionalLanguageDictionary;
};
BOOST_DESCRIBE_STRUCT(SettingsFile, (),
                      (useOnlyEnglish, supportAllLanguages, supportedLanguages, englishLanguageDictionary,
                       additionalLanguageDictionary))

}  // namespace

LocalizationSettings LocalizationSettings::Load(std::string_view path) {
    const auto file = FromJson<SettingsFile>(Resources::LoadJson(path));
    LocalizationSettings settings{
        .useOnlyEnglish = file.useOnlyEnglish,
        .supportAllLanguages = file.supportAllLanguages,
        .supportedLanguages = file.supportedLanguages,
        .englishLanguageDictionary = LocalizationDictionary::Load(file.englishLanguageDictionary),
    };
    for (const std::string& dictionary : file.additionalLanguageDictionary) {
        settings.additionalLanguageDictionary.push_back(LocalizationDictionary::Load(dictionary));
    }
    return settings;
}

void LocalizationSettings::Enable(LocalizationSettings settings) {
    // The settings go in first, because `Initialize` chooses the language on the basis of them.
    LocalizationController::SetSettings(std::move(settings));
    LocalizationController::Initialize();
}

bool LocalizationSettings::IsLanguageSupported(Language language) const {
    if (language == Language::English) return true;
    // `useOnlyEnglish` outranks the other two: with it on, French is refused even if it is listed.
    // `supportAllLanguages` comes next and makes the list irrelevant.
    return !useOnlyEnglish && (supportAllLanguages || std::ranges::count(supportedLanguages, language) > 0);
}

const LocalizationDictionary& LocalizationSettings::GetLanguageDictionary(Language language) const {
    if (language == Language::English) return englishLanguageDictionary;
    // The first dictionary for a language wins if two are listed. The reference returned points
    // into these settings and lasts no longer than they do.
    const auto found = std::ranges::find(additionalLanguageDictionary, language, &LocalizationDictionary::language);
    if (found != additionalLanguageDictionary.end()) return *found;
    Log::Info("Localization Dictionary for {} not found! Using English.", language);
    return englishLanguageDictionary;
}

}  // namespace Trelvok::Localization::Core
