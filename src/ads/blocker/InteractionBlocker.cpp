/*
 * Assembles the blocker's object on a canvas one layer below the full-screen ads, so that an ad
 * covers it.
 */
#include "ads/blocker/InteractionBlocker.h"

#include "ads/blocker/BlockerActivator.h"
#include "ads/blocker/ImageRotator.h"
#include "kit/Content.h"
#include "kit/Surfaces.h"
#include "kit/Theme.h"

namespace Tessora::Modules::Advertisement::Ui {

void BuildInteractionBlocker(SceneObject& root) {
    Kit::MakeCanvas(root, Kit::Layers::FullScreenAds - 1);
    // Image and button come before the activator, which looks them up when it is created.
    root.Add<Image>(Kit::Colors::Backdrop);
    root.Add<Button>();
    root.Add<BlockerActivator>();
    Kit::AddIcon(root, "spinner", Kit::Colors::Accent, Kit::TapSize).Object().Add<ImageRotator>();
}

}  // namespace Tessora::Modules::Advertisement::Ui
