/*
 * Pairs the name of each scene, and the path of each template, with the function that builds it.
 * Making the two lists builds no scene and no popup; that happens when a builder is called. Scenes
 * are told apart by their position as well as their name, while templates go by their path.
 * Builders that need more than they are given, such as the developer menu, are wrapped here to
 * supply the rest.
 */
#include "app/SceneCatalogue.h"

#include "ads/blocker/InteractionBlocker.h"
#include "app/DebugPageCatalogue.h"
#include "app/GameScene.h"
#include "debug/menu/DebugMenuLayout.h"
#include "debug/menu/DebugMenuModule.h"
#include "debug/profiler/ProfilerOverlay.h"
#include "engagement/rating/view/AppRatingViewLayout.h"
#include "engagement/support/ZenDeskManager.h"
#include "engagement/support/screens/SupportLayout.h"
#include "engine/graphics/Camera.h"
#include "framework/lifecycle/NextSceneLoader.h"
#include "privacy/consent/ui/LoadingScreen.h"
#include "privacy/deletion/DeleteAccountManager.h"
#include "privacy/deletion/ui/DeleteAccountPopup.h"
#include "privacy/deletion/ui/QuitAppHelper.h"
#include "privacy/reminder/view/DefaultPopupView.h"
#include "privacy/tracking/EditorAttProvider.h"
#include "screens/shell/ShellScene.h"
#include "table/themes/pickers/DynamicChangePopupLayout.h"
#include "table/weekly/ThemeOverrider.h"
#include "table/weekly/WeeklyChangePopupLayout.h"

namespace App {

namespace {

using namespace Tessora::Modules::DeleteAccount;
using Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts::ZenDeskManager;
using TessoraCore::DebugSystem::ProfilerOverlay;

void BuildInitScene() {
    SceneObject& camera = SceneObject::Create("Camera");
    // The object is already inactive when it receives its Camera below. The loader is handed that
    // camera, so it can still reach it.
    camera.SetActive(false);
    auto& loader = SceneObject::Create("NextSceneLoader").Add<TessoraCore::Initialization::NextSceneLoader>();
    loader._camera = camera.Add<Camera>();
}

// A template builder receives just the root, so this adds the list of pages. The list is put
// together when the menu is built, not when the catalogue is.
void BuildDebugMenu(SceneObject& root) {
    TessoraCore::DebugSystem::BuildDebugMenu(root, AllDebugPages());
}

}  // namespace

std::vector<SceneDefinition> AllScenes() {
    // A row put in before Shell would change which scene follows the first. The name given to
    // BuildShellScene is that of the Game row, so rename the two together.
    return {
        {"Init", BuildInitScene},
        {"Shell", [] { BuildShellScene("Game"); }},
        {"Game", BuildGameScene},
        {std::string(DeleteAccountManager::QuitScene), BuildQuitScene},
    };
}

TemplateCatalogue AllTemplates() {
    // A row that takes its path from a constant follows any change to it. A row with a literal,
    // such as LoadingScreen, must be kept equal by hand to the path used in the look-up.
    return {
        {std::string(TessoraCore::DebugSystem::DebugMenuModule::TemplatePath), BuildDebugMenu},
        {std::string(ProfilerOverlay::TemplatePath), ProfilerOverlay::Build},
        {"InteractionBlocker", Tessora::Modules::Advertisement::Ui::BuildInteractionBlocker},
        {"LoadingScreen", Tessora::Modules::Consent::Ui::BuildLoadingScreen},
        {std::string(DeleteAccountManager::PopupTemplate), BuildDeleteAccountPopup},
        {"PersonalizedAdsReminderPopup", Tessora::Modules::PersonalizedAdsReminder::View::BuildReminderPopup},
        {std::string(Tessora::Modules::ATT::Providers::EditorAttProvider::EditorAttPopupPath),
         Tessora::Modules::ATT::EditorAttPopupView::Build},
        {"AppRatingView", Tessora::Modules::AppRating::BuildAppRatingView},
        {std::string(ZenDeskManager::TemplatePath), Zendesk::UI::BuildSupportObject},
        {std::string(EuchreGame::ThemeOverrider::DynamicPopupTemplate), EuchreGame::BuildDynamicChangePopup},
        {std::string(EuchreGame::ThemeOverrider::WeeklyPopupTemplate), EuchreGame::BuildWeeklyChangePopup},
    };
}

}  // namespace App
