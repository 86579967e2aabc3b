/*
 * Gives the running platform its rating popup and holds the short bodies of the iOS and editor
 * ones. Whatever is neither the editor, Android nor an iPhone gets a popup that does nothing, so
 * the factory's caller has no null to check for.
 */
#include "engagement/rating/popups/AppRatingPopups.h"

#include "core/native/plugins/IosPlugins.h"
#include "engagement/rating/popups/AppRatingPopupAndroid.h"
#include "engagement/rating/popups/EditorUiDialog.h"
#include "engine/app/Application.h"

namespace Tessora::Modules::AppRating {

void AppRatingPopupIos::ShowRatingPopup() {
    NativePlugins::iOS::NativeRating::ShowRatingPopup();
    // Raised at once, without waiting for the prompt to close.
    OnRemindMeLater.Raise();
}

void AppRatingPopupEditor::ShowRatingPopup() {
    EditorUiDialog::Alert("AppRatingPopupEditor", "ShowRatingPopup", {"OK"}, {});
}

std::unique_ptr<IAppRatingPopup> AppRatingPopupFactory::CreateImplementation(
    const TessoraCore::CoreConfigurations::CoreConfiguration& config) {
    const AppFacts& app = Application::Facts();
    // Tested before the platform, so that the editor gets its alert whatever platform it reports.
    if (app.IsEditor) return std::make_unique<AppRatingPopupEditor>();
    if (app.Platform == RuntimePlatform::Android) return std::make_unique<AppRatingPopupAndroid>(config);
    if (app.Platform == RuntimePlatform::IPhone) return std::make_unique<AppRatingPopupIos>();
    return std::make_unique<AppRatingPopupDummy>();
}

}  // namespace Tessora::Modules::AppRating
