#include "debug/pages/AppRatingDebugMenu.h"

#include <utility>

#include "core/utilities/text/ValueLines.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::AppRating {

using TessoraCore::Utilities::ColorUtilities::ToGray;
using TessoraCore::Utilities::UiUtilities::AppendValue;

void AppRatingDebugMenu::BuildPage() {
    AddText("Handled Manually", [this] { return ToText(_config.IsHandledManually); });
    AddButton("Force Trigger Event", {&_appRating, &AppRatingModule::TriggerEvent});
    AddLongText("Data", [this] { return GetData(); });
    AddPromptButton("Try Show AppRating", [this] { _appRating.TryShowAppRatingPopup(); });
    AddPromptButton("Try Show Fake AppRating", [this] { _appRating.TryShowFakeAppRating(); });
    AddPromptButton("Force Show Fake AppRating", [this] { _appRating.ShowFakeAppRating(); });
    AddButton("Increase Event Count", [this] {
        _appRating.IncreaseEventCount();
        _appRating.SaveData();
    });
    AddPromptButton("Force Show Native AppRating", [this] { _appRating.ShowNativeRatingPopup(); });
}

void AppRatingDebugMenu::AddPromptButton(std::string label, std::function<void()> show) {
    AddButton(std::move(label), [show = std::move(show)] {
        TessoraCore::Services::TestDevice()->Close();
        show();
    });
}

std::string AppRatingDebugMenu::GetData() const {
    std::string lines;
    ForEachField(_appRating.Data(),
                 [&lines](const FieldNote& field, const auto& value) { AppendValue(lines, field, value); });
    return ToGray(lines);
}

}  // namespace Tessora::Modules::AppRating
