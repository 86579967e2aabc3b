#include "core/localization/LocalizationController.h"

#include <exception>
#include <utility>

#include "base/Errors.h"
#include "base/Global.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"

namespace Trelvok::Localization::Core {

namespace {

constexpr std::string_view StoredLanguageKey = "LocalizationCurrentLanguage";

struct State {
    std::optional<LocalizationSettings> Settings;
    Language CurrentLanguage = Language::Afrikaans;
    const LocalizationDictionary* CurrentDictionary = nullptr;
    Event<> Updated;
};

State& Current() {
    return Global<State>::Get();
}

std::optional<std::string> GetValueFromDictionary(std::string_view key) {
    if (key.empty()) return std::nullopt;
    for (const auto* dictionary :
         {LocalizationController::CurrentLanguageDictionary(), LocalizationController::FallbackLanguageDictionary()}) {
        if (auto text = dictionary ? dictionary->TryGetValue(key) : std::nullopt) return text;
    }
    return std::nullopt;
}

}  // namespace

const LocalizationSettings* LocalizationController::Settings() {
    const auto& settings = Current().Settings;
    return settings ? &*settings : nullptr;
}

const LocalizationDictionary* LocalizationController::CurrentLanguageDictionary() {
    return Current().CurrentDictionary;
}

const LocalizationDictionary* LocalizationController::FallbackLanguageDictionary() {
    return Settings() ? &Settings()->englishLanguageDictionary : nullptr;
}

Language LocalizationController::CurrentLanguage() {
    return Current().CurrentLanguage;
}

Event<>& LocalizationController::OnLocalizationUpdateEvent() {
    return Current().Updated;
}

void LocalizationController::Initialize() {
    if (!Settings()) return;
    if (!PreferenceStore::HasKey(StoredLanguageKey)) {
        Apply(GetDeviceSupportedLanguage());
        return;
    }
    const bool isText = PreferenceStore::HoldsText(StoredLanguageKey);
    const Language stored =
        isText ? GetLanguageFromISOLanguageCode(PreferenceStore::GetString(StoredLanguageKey)) : Language::Unknown;
    if (stored == Language::Unknown) {
        // No choice stores a code that names no language: it is damage, set aside so that it is told once, and the
        // device's language is followed as though nothing had been chosen.
        PreferenceStore::SetAsideAsDamaged(StoredLanguageKey, "where a language's code belongs");
        Apply(GetDeviceSupportedLanguage());
        return;
    }
    try {
        Apply(stored);
    } catch (const std::exception&) {
        Apply(DeviceLanguage());
    }
}

void LocalizationController::ChangeLanguage(Language newLanguage) {
    if (!Apply(newLanguage)) return;
    if (const auto code = GetISOCountryCodeFromLanguage(newLanguage)) {
        PreferenceStore::SetString(StoredLanguageKey, *code);
    } else {
        PreferenceStore::DeleteKey(StoredLanguageKey);
    }
}

std::string LocalizationController::Get(std::string_view key) {
    if (auto text = GetValueFromDictionary(key)) return std::move(*text);
    if (!key.empty()) Log::Info("Key: {} not found even in the fallback language!", key);
    return std::string(key);
}

std::string LocalizationController::Get(std::string_view key, std::string_view fallbackValue) {
    return GetValueFromDictionary(key).value_or(std::string(fallbackValue));
}

std::optional<std::string> LocalizationController::Get(std::string_view key,
                                                       const std::optional<std::string>& fallbackValue,
                                                       const std::optional<Parameters>& parameters) {
    const auto found = GetValueFromDictionary(key);
    const auto& text = found ? found : fallbackValue;
    if (!text || !parameters) return fallbackValue;
    try {
        return FormatList(*text, *parameters);
    } catch (const FormatError&) {
        return fallbackValue;
    }
}

std::string LocalizationController::Get(std::string_view key, std::string_view fallbackValue,
                                        std::initializer_list<std::string> parameters) {
    return Get(key, std::optional<std::string>(fallbackValue), Parameters(parameters)).value();
}

std::optional<std::string> LocalizationController::TryGetKey(std::string_view value) {
    return RequiredSettings().englishLanguageDictionary.TryGetKey(value);
}

std::string LocalizationController::GetValueForLanguage(std::string_view key, Language language) {
    if (key.empty()) return {};
    const LocalizationSettings& settings = RequiredSettings();
    if (auto text = settings.GetLanguageDictionary(language).TryGetValue(key)) return std::move(*text);
    Log::Info("Key: {} not found for language {}!", key, language);
    return settings.englishLanguageDictionary.TryGetValue(key).value_or(std::string(key));
}

OrderedMap<Language, std::string> LocalizationController::GetValueForEachLanguage(std::string_view key) {
    OrderedMap<Language, std::string> texts;
    for (const Language language : GetSupportedLanguages()) {
        if (auto text = RequiredSettings().GetLanguageDictionary(language).TryGetValue(key)) {
            texts.emplace(language, std::move(*text));
        } else {
            Log::Info("Key {} not found in {} dictionary.", key, language);
        }
    }
    return texts;
}

std::string LocalizationController::AppName() {
    return Get(AppNameKey, Application::Facts().ProductName);
}

void LocalizationController::SetSettings(LocalizationSettings settings) {
    Current().CurrentDictionary = nullptr;
    Current().Settings = std::move(settings);
}

const LocalizationSettings& LocalizationController::RequiredSettings() {
    if (!Settings()) throw InvalidOperation("No localization settings have been enabled.");
    return *Settings();
}

bool LocalizationController::Apply(Language language) {
    const LocalizationSettings& settings = RequiredSettings();
    if (!settings.IsLanguageSupported(language)) return false;
    State& state = Current();
    state.CurrentLanguage = language;
    state.CurrentDictionary = &settings.GetLanguageDictionary(language);
    state.Updated.Raise();
    return true;
}

}  // namespace Trelvok::Localization::Core
