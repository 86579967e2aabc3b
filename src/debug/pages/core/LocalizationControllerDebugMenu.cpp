/*
 * Switches the app's language and lists the current dictionary, grouped by key prefix. A pick in
 * the dropdown goes to the controller, and the controller's update event rebuilds the dictionary
 * view. The page listens to that event between Open and Close, while BuildPage fills the view for
 * the first time.
 */
#include "debug/pages/core/LocalizationControllerDebugMenu.h"

#include <algorithm>

#include "base/OrderedMap.h"
#include "base/text/Format.h"
#include "core/localization/LocalizationController.h"
#include "core/localization/LocalizationSettings.h"
#include "core/utilities/text/ColorUtilities.h"

namespace TessoraCore::DebugSystem::Pages {

using namespace TessoraCore::Utilities::ColorUtilities;
using namespace Trelvok::Localization::Core;
using Trelvok::Localization::Language;

void LocalizationControllerDebugMenu::Open() {
    DebugMenuPage::Open();
    // Needs the matching Remove in Close, with the same object and method, or each opening would
    // add one more listener.
    LocalizationController::OnLocalizationUpdateEvent().Add(this,
                                                            &LocalizationControllerDebugMenu::RebuildDictionaryView);
}

void LocalizationControllerDebugMenu::Close() {
    DebugMenuPage::Close();
    LocalizationController::OnLocalizationUpdateEvent().Remove(this,
                                                               &LocalizationControllerDebugMenu::RebuildDictionaryView);
}

void LocalizationControllerDebugMenu::BuildPage() {
    AddLongText("", [] { return Format("Controller language: {0}", LocalizationController::CurrentLanguage()); });
    const Language detected = LocalizationController::DeviceLanguage();
    AddLongText("", Format("Detected app language: {0} ({1})", detected,
                           LocalizationController::GetISOCountryCodeFromLanguage(detected)));
    AddLanguageChoice();
    RebuildDictionaryView();
}

void LocalizationControllerDebugMenu::AddLanguageChoice() {
    const LocalizationSettings* settings = LocalizationController::Settings();
    // Without settings there are no languages to list, and the page goes without a dropdown.
    if (!settings) return;
    // Both lists grow in step, because the dropdown reports a bare index: 0 is English, 1 the
    // first additional dictionary.
    std::vector<Language> languages{Language::English};
    std::vector<std::string> names{ToText(settings->englishLanguageDictionary.language)};
    for (const LocalizationDictionary& dictionary : settings->additionalLanguageDictionary) {
        languages.push_back(dictionary.language);
        names.push_back(ToText(dictionary.language));
    }

    // The action holds its own copy of the languages, since the local list is gone by the time an
    // option is picked.
    auto& dropdown =
        AddDropdown(names, [languages](int index) { LocalizationController::ChangeLanguage(languages.at(index)); });
    const auto current = std::ranges::find(languages, LocalizationController::CurrentLanguage());
    // Selected without notifying, so that building the page does not itself change the language.
    if (current != languages.end())
        dropdown.SelectOptionWithoutNotifying(static_cast<int>(current - languages.begin()));
}

void LocalizationControllerDebugMenu::RebuildDictionaryView() {
    RemoveItems(_currentLocalizationView);
    const LocalizationDictionary* dictionary = LocalizationController::CurrentLanguageDictionary();
    // The old rows are already removed, so with no dictionary the view stays empty.
    if (!dictionary) return;

    OrderedMap<std::string, std::string> linesByPrefix;
    for (const auto& [key, value] : dictionary->GetData()) {
        // The group is the part before the first underscore: menu_play and menu_quit both go under
        // menu. In a key without an underscore, find gives npos and substr takes the whole key.
        linesByPrefix[key.substr(0, key.find('_'))] += Format("{0} : {1}\n", key, ToWhite(value));
    }
    for (const auto& [prefix, lines] : linesByPrefix) {
        _currentLocalizationView.emplace_back(AddLongText(ToYellow(prefix), ToGray(lines)));
    }
}

}  // namespace TessoraCore::DebugSystem::Pages
