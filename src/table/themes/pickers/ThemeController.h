// Fills and opens the theme pickers, and applies what the user chooses in them.
#pragma once

#include <memory>
#include <utility>

#include "base/Describe.h"
#include "rules/configs/Configurations.h"
#include "table/themes/catalogues/ThemeCatalogues.h"
#include "table/themes/pickers/Popup.h"

namespace EuchreGame {

enum class ThemeSelection { BACK, FRONT, BG, WEEKLY };
BOOST_DESCRIBE_ENUM(ThemeSelection, BACK, FRONT, BG, WEEKLY)

class ThemeController : public Component {
public:
    ThemeController(ThemeCatalogues catalogues, std::shared_ptr<Configurations> configs)
        : _catalogues(std::move(catalogues)), _configs(std::move(configs)) {}

    int CardsBackCurrentIndex = 0;
    int BackgroundCurrentIndex = 0;
    int CardSetCurrentIndex = 0;

    /// The caller has paused the game. It runs again when the picker closes, or at once if that cannot be filled.
    void Show(ThemeSelection themeSelection);

    void SetupIndexes();
    void SetWeeklyThemeOptionOnSettings(bool isWeeklySelected) { _configs->IsUsingWeeklyTheme = isWeeklySelected; }

private:
    using ChoiceHandler = void (ThemeController::*)(const ThumbnailData&);

    void OnStart() override { SetupIndexes(); }

    void PopulateBack();
    void PopulateFront();
    void PopulateBgs();
    void PopulateWeekly();
    void FollowChooser(const char* title, ChoiceHandler onChoice);

    void ChangeCardBack(const ThumbnailData& choice);
    void ChangeWeeklyCardBack(const ThumbnailData& choice);
    void ChangeCardFront(const ThumbnailData& choice);
    void ChangeBackground(const ThumbnailData& choice);
    void ApplyCardBack(int index, bool isWeekly);
    void ClosedDynamicChange();

    ThemeCatalogues _catalogues;
    std::shared_ptr<Configurations> _configs;
};

}  // namespace EuchreGame
