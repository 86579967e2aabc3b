// The mini store: a panel of the promoted apps that lies over everything, and keeps the ads away while it is open.
#pragma once

#include <string>

#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/Button.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/ads/AdVisibilityBan.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

class UiMiniStoreIconsPanelAnimations;
class UiMiniStoreIconsPanelInitializer;

class UiMiniStoreIconsPanel final : public SceneSingleton<UiMiniStoreIconsPanel> {
public:
    UiMiniStoreIconsPanel() { DontDestroyOnSceneLoad = true; }

    Handle<Button> close;

    Event<> OnOpen;
    Event<> OnClose;
    Event<> OnCloseAnimationFinish;

    bool IsOpened() const { return _isOpened; }

    /// `location` tells analytics where it was opened from.
    void Open(const std::string& location, bool ignoreTimeScale);
    void Close(bool ignoreTimeScale);
    void OpenPanel() { Open({}, true); }
    void ClosePanel() { Close(true); }

private:
    void OnAwake() override;
    void OnOpenRequested(const TessoraCore::Mediator::OpenMiniStorePanel& message);

    Handle<UiMiniStoreIconsPanelAnimations> _animations;
    Handle<UiMiniStoreIconsPanelInitializer> _panelInitializer;
    Handle<UiGroup> _raycaster;
    TessoraCore::Ads::Visibility::AdVisibilityBan _adVisibilityBan{"CP mini store is open"};
    std::string _lastOpenFrom;
    bool _isOpened = false;
    bool _iconClicked = false;
};

/// Adds the closed mini store to the scene. With `useExpandMethod`, a long row in landscape expands and does not
/// scroll.
UiMiniStoreIconsPanel& AddMiniStore(bool useExpandMethod = false);

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
