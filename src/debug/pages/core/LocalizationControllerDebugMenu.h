// A developer page that switches the language and shows its dictionary.
#pragma once

#include <string_view>
#include <vector>

#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class LocalizationControllerDebugMenu final : public DebugMenuPage {
public:
    LocalizationControllerDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs)
        : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "Localization";
    // Open and Close run the base version first, then add or remove the listener for localization
    // updates.
    void Open() override;
    void Close() override;

private:
    void BuildPage() override;
    void AddLanguageChoice();
    void RebuildDictionaryView();

    // The dictionary rows, one per key prefix. A rebuild removes these and leaves the language
    // lines and the dropdown.
    std::vector<Handle<Control>> _currentLocalizationView;
};

}  // namespace TessoraCore::DebugSystem::Pages
