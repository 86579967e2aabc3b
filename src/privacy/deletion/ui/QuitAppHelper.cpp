/*
 * Builds the scene that is left after the wipe has begun, and rewords it once the wipe has
 * succeeded. `WipeLocalData` calls `ShowAccountDeleted` only after `DeleteLocalData` has returned
 * without an exception, so after a failure the first wording stays.
 */
#include "privacy/deletion/ui/QuitAppHelper.h"

#include "engine/app/Application.h"
#include "kit/Surfaces.h"

namespace Tessora::Modules::DeleteAccount {

void QuitAppHelper::ShowAccountDeleted() {
    title->SetText("Account deleted");
    message->SetText("Your data has been erased from this device. The game will start afresh if you open it again.");
}

void QuitAppHelper::OnStart() {
    quitAppButton->OnClick.Add(this, [] { Application::Quit(); });
}

void BuildQuitScene() {
    SceneObject& root = SceneObject::Create("QuitApp");
    Kit::MakeCanvas(root, Kit::Layers::Menus);
    root.AddChild("Background").Add<Image>(Kit::Colors::Sunken).Box().Fill();

    auto& helper = root.Add<QuitAppHelper>();
    SceneObject& panel = Kit::AddPanel(root);
    Kit::AddEmblem(panel, "info");
    helper.title = Kit::AddText(panel, "The game has to close", Kit::TextRole::Title, TextAlign::Center);
    // This stands while the wipe is still running and after one that failed, so it must promise
    // nothing about the data.
    helper.message =
        Kit::AddText(panel, "If any of your data is left when you open it again, delete your account once more.",
                     Kit::TextRole::Body, TextAlign::Center);
    helper.quitAppButton = Kit::AddPrimaryButton(panel, "Quit");
}

}  // namespace Tessora::Modules::DeleteAccount
