// Fills the mini store with the promoted apps, once.
#pragma once

#include "base/Handler.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelAnimations.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelFactory.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelLayout.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

// Ties the other parts together. Filling waits for the first opening, so the entries are read then
// and not when the scene is built.
class UiMiniStoreIconsPanelInitializer final : public Component {
public:
    /// In portrait.
    static constexpr int MaxApps = 6;

    Handle<UiMiniStoreIconsPanelAnimations> PanelAnimations;
    Handle<UiMiniStoreIconsPanelFactory> PanelFactory;
    Handle<UiMiniStoreIconsPanelLayout> PanelLayout;
    // Copied to each button during the fill, so a handler set afterwards does not reach them.
    Handler<UiMiniStoreAppIconButton&> OnIconClicked;

    bool IsInitialized() const { return _isInitialized; }
    void Initialize();

private:
    void OnCreate() override;

    // Set at the end of the fill and never cleared, so later openings reuse the same buttons.
    bool _isInitialized = false;
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
