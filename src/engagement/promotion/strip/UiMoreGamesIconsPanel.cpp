/*
 * Keeps the strip's open state and raises its events, leaving the contents to the initializer and
 * the motion to the animations.
 */
#include "engagement/promotion/strip/UiMoreGamesIconsPanel.h"

#include "engagement/promotion/strip/UiMoreGamesIconsPanelAnimations.h"
#include "engagement/promotion/strip/UiMoreGamesIconsPanelInitializer.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/IMediator.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

void UiMoreGamesIconsPanel::OnAwake() {
    _animations = Object().Get<UiMoreGamesIconsPanelAnimations>();
    _initializer = Object().Get<UiMoreGamesIconsPanelInitializer>();
    TessoraCore::Services::Mediator()->Listen(this, &UiMoreGamesIconsPanel::OnOpenRequested);
}

// Measures the surface's parent, because the surface itself is scaled down while the strip is
// closed or moving.
float UiMoreGamesIconsPanel::Top() const {
    return Canvas::ScreenRect(*_animations->content->Parent()).Max().Y;
}

// Initialize is called even when the strip is open, but the view is refreshed only on a real
// opening. The flag is set before OnOpen, so listeners already see IsOpen as true.
void UiMoreGamesIconsPanel::Open(bool ignoreTimeScale) {
    _initializer->Initialize();
    if (_isOpen) return;
    _initializer->UpdateView();
    _isOpen = true;
    _animations->Open(ignoreTimeScale);
    OnOpen.Raise();
}

void UiMoreGamesIconsPanel::Close(bool ignoreTimeScale) {
    if (!_isOpen) return;
    _isOpen = false;
    _animations->Close(ignoreTimeScale);
    OnClose.Raise();
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
