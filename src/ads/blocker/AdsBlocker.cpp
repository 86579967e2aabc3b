/*
 * Builds the tap blocker once from the configured template and passes calls on to its activator.
 * The forwarding methods check `Exists` first, so without an activator the blocker counts as
 * hidden, and a request to show it drops the callback without running it.
 */
#include "ads/blocker/AdsBlocker.h"

#include <string>
#include <utility>

#include "ads/blocker/BlockerActivator.h"
#include "base/Log.h"
#include "engine/scene/Scenes.h"

namespace Tessora::Modules::Advertisement::UI {

AdsBlocker::AdsBlocker(const TessoraCore::Ads::Configurations::AdsConfiguration& configuration) {
    const std::string& path = configuration.FullscreenAdInteractionBlockerTemplate;
    if (const ObjectTemplate build = Scenes::FindTemplate(path)) {
        SceneObject& blocker = SceneObject::Instantiate(path, build);
        blocker.KeepAcrossScenes();
        _blockerActivator = blocker.Find<Ui::BlockerActivator>();
        // Without an activator this class could not hide the object again, so it is removed at
        // once.
        if (!Exists()) blocker.Destroy();
    }
    if (!Exists()) Log::Error("The InteractionBlocker needs to have a BlockerActivator component");
    // Starts hidden, so nothing is blocked before the first `ShowBlocker`.
    HideBlocker();
}

bool AdsBlocker::IsBlocking() const {
    return Exists() && _blockerActivator->Object().IsActiveSelf();
}

void AdsBlocker::ShowBlocker(std::function<void()> onTap) {
    if (Exists()) _blockerActivator->Show(std::move(onTap));
}

void AdsBlocker::HideBlocker() {
    if (Exists()) _blockerActivator->Hide(false);
}

bool AdsBlocker::IsVisible() const {
    return Exists() && _blockerActivator->IsVisible;
}

void AdsBlocker::SetVisible(bool isVisible) {
    if (Exists()) _blockerActivator->IsVisible = isVisible;
}

}  // namespace Tessora::Modules::Advertisement::UI
