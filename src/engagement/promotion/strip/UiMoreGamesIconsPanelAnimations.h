// How the more-games strip pops open, runs back to its start, and shuts.
#pragma once

#include "engagement/promotion/strip/UiMoreGamesIconsPanelFactory.h"
#include "engagement/promotion/ui/PanelAnimations.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/ScrollView.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class UiMoreGamesIconsPanelAnimations final : public PanelAnimations {
public:
    Handle<SceneObject> content;
    Handle<ScrollView> hScroll;
    /// The group of all that takes taps while the strip is open.
    Handle<UiGroup> toggleInteractionImages;
    Handle<UiMoreGamesIconsPanelFactory> PanelFactory;
    bool shouldScrollBackAndforth = true;

    void Open(bool ignoreTimeScale);
    void Close(bool ignoreTimeScale);
    void OpenImmediately() { ShowImmediately(true); }
    void CloseImmediately() { ShowImmediately(false); }
    void ToggleInteractionOnImages(bool on) { toggleInteractionImages->SetBlocksInput(on); }

private:
    void ShowImmediately(bool isShown);
    Task<> ScrollBackAndForthTween(bool ignoreTimeScale);
    void ScrollUnlessTouched(float position);
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
