/*
 * Loads one language's texts from a JSON asset and finds them by key or, more slowly, by text. The
 * operations that change or check the texts work on the same map: new entries are merged in,
 * references between texts are replaced by the texts they name, and the keys are compared with the
 * English ones. References are resolved in place, so the original "@@key@@" is gone afterwards,
 * and a later change to the key's text doesn't reach the texts that used it.
 */
#include "core/localization/LocalizationDictionary.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <utility>

#include "base/Log.h"
#include "base/json/Serialization.h"
#include "base/text/Strings.h"
#include "core/localization/LocalizationSettings.h"
#include "engine/resources/Resources.h"

namespace Trelvok::Localization::Core {

namespace {

// The shape of the asset. The described member names are the names in the JSON, so renaming one
// changes the format.
struct DictionaryFile {
    Language language = Language::Unknown;
    StringStringDictionary data;
};
BOOST_DESCRIBE_STRUCT(DictionaryFile, (), (language, data))

}  // namespace

LocalizationDictionary::LocalizationDictionary(std::string name, Language ofLanguage, StringStringDictionary texts)
    : language(ofLanguage), _name(std::move(name)), data(std::move(texts)) {}

LocalizationDictionary LocalizationDictionary::Load(std::string_view path) {
    auto file = FromJson<DictionaryFile>(Resources::LoadJson(path));
    // The name is the file's name without folder and extension: "Localization/French.json" gives
    // "French".
    return {std::filesystem::path(path).stem(), file.language, std::move(file.data)};
}

std::optional<std::string> LocalizationDictionary::TryGetValue(std::string_view key) const {
    const auto found = data.find(key);
    return found == data.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> LocalizationDictionary::TryGetKey(std::string_view value) const {
    // Goes through the entries one by one and needs the exact text, unlike the lookup by key.
    const auto found = std::ranges::find(data, value, &StringStringDictionary::value_type::second);
    return found == data.end() ? std::nullopt : std::optional(found->first);
}

void LocalizationDictionary::AddJsonData(const StringStringDictionary& jsonData) {
    for (const auto& [key, text] : jsonData) {
        if (data.contains(key))
            Log::Info("Dictionary already contains key:{}. Value for this key will be overwritten.", key);
        data.insert_or_assign(key, text);
    }
}

void LocalizationDictionary::FormatKeysReferencingAnotherKey(const LocalizationDictionary* englishDictionaryFallback) {
    // One pass is enough: a text fails only for a missing key, and resolving adds none.
    for (auto& [key, text] : data) {
        // Only values change, so the loop over the map stays valid. An entry sees those before it
        // already resolved and those after it not yet.
        if (auto formatted = FormatValueReferencingOtherKey(text, englishDictionaryFallback))
            text = std::move(*formatted);
    }
}

std::optional<std::string> LocalizationDictionary::FormatValueReferencingOtherKey(
    const std::string& value, const LocalizationDictionary* english) const {
    static const std::regex reference(LocalizationSettings::KEY_INSIDE_VALUE_PATTERN);
    std::string result = value;
    // The matches run over `value`, which stays untouched while `result` is rewritten. The pattern
    // takes the shortest match, so "@@a@@ @@b@@" yields the keys "a" and "b".
    for (std::sregex_iterator match(value.begin(), value.end(), reference), end; match != end; ++match) {
        const std::string key = match->str(1);
        auto text = TryGetValue(key);
        if (!text && english) text = english->TryGetValue(key);
        // One missing key gives up the whole text, including references already replaced in
        // `result`.
        if (!text) return std::nullopt;
        result = Replace(result, match->str(), *text);
    }
    return result;
}

void LocalizationDictionary::Validate(const LocalizationDictionary& englishDictionary) const {
    bool isComplete = true;
    // Goes through the English keys only, so a key that just this dictionary has isn't reported.
    for (const auto& [key, text] : englishDictionary.data) {
        if (data.contains(key)) continue;
        Log::Info("Key <b><color=#FFFC00>{}</color></b> not found in <b>{}</b> ", key, _name);
        isComplete = false;
    }
    if (isComplete) Log::Info("Every key present in English dictionary is present in <b>{}</b> ", _name);
}

}  // namespace Trelvok::Localization::Core
