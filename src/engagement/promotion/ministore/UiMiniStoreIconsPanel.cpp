/*
 * Opens and closes the mini store and keeps ads, input, animation and reports in step with that.
 * An opening fills the store if need be, bans the ads, starts the animation and raises OnOpen, on
 * which the layout fits itself to the screen; closing undoes this in the same order. A message on
 * the bus leads to the same Open as a direct call.
 */
#include "engagement/promotion/ministore/UiMiniStoreIconsPanel.h"

#include "engagement/promotion/analytics/CrossPromoAnalyticsHelper.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelAnimations.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelInitializer.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/ads/VisibilityBanExtensions.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

using Analytics::CrossPromoAnalyticsHelper;
using TessoraCore::Services;

void UiMiniStoreIconsPanel::OnAwake() {
    _raycaster = Object().Get<UiGroup>();
    _panelInitializer = Object().Get<UiMiniStoreIconsPanelInitializer>();
    _animations = Object().Get<UiMiniStoreIconsPanelAnimations>();

    _animations->OnCloseAnimationFinish.Add(this, [this] { OnCloseAnimationFinish.Raise(); });
    // Must be set before the first Open, because the initializer hands each button this handler
    // when it fills the store.
    _panelInitializer->OnIconClicked = {this, [this](UiMiniStoreAppIconButton&) { _iconClicked = true; }};
    close->OnClick.Add(this, &UiMiniStoreIconsPanel::ClosePanel);
    Services::Mediator()->Listen(this, &UiMiniStoreIconsPanel::OnOpenRequested);
}

void UiMiniStoreIconsPanel::OnOpenRequested(const TessoraCore::Mediator::OpenMiniStorePanel& message) {
    Open(message.CrossPromoLocation, true);
}

void UiMiniStoreIconsPanel::Open(const std::string& location, bool ignoreTimeScale) {
    // Has to precede the rest: the animations need the buttons, and the layout subscribes to
    // OnOpen only in here. After the first fill it returns at once.
    _panelInitializer->Initialize();
    if (_isOpened) return;
    _isOpened = true;
    BanFooterAndMrec(*Services::AdVisibilityBanManager(), _adVisibilityBan);
    _animations->Open(ignoreTimeScale);
    _raycaster->SetBlocksInput(true);
    OnOpen.Raise();

    // Kept for the report on closing. OpenPanel passes no location and so counts as "internal".
    _lastOpenFrom = location.empty() ? "internal" : location;
    CrossPromoAnalyticsHelper::DispatchStoreShow(_lastOpenFrom);
    _iconClicked = false;
}

void UiMiniStoreIconsPanel::Close(bool ignoreTimeScale) {
    // The close buttons, the backdrop and the trapped key all end here; a second call must not
    // lift the ban or report again.
    if (!_isOpened) return;
    _isOpened = false;
    UnbanFooterAndMrec(*Services::AdVisibilityBanManager(), _adVisibilityBan);
    _animations->Close(ignoreTimeScale);
    _raycaster->SetBlocksInput(false);
    OnClose.Raise();
    if (!_iconClicked) CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(_lastOpenFrom);
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
