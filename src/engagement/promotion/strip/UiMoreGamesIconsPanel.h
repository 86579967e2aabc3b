// The more-games strip: a row of the promoted apps along the bottom of the screen.
#pragma once

#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "framework/bus/messages/SharedMessages.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class UiMoreGamesIconsPanelAnimations;
class UiMoreGamesIconsPanelInitializer;

/// It bans no ad: whoever opens it keeps the footer away.
class UiMoreGamesIconsPanel final : public SceneSingleton<UiMoreGamesIconsPanel> {
public:
    UiMoreGamesIconsPanel() { DontDestroyOnSceneLoad = true; }

    Event<> OnOpen;
    Event<> OnClose;

    bool IsOpen() const { return _isOpen; }
    /// Its top edge at full size, in screen pixels.
    float Top() const;

    void Open(bool ignoreTimeScale);
    void Close(bool ignoreTimeScale);
    void OpenPanel() { Open(true); }
    void ClosePanel() { Close(true); }

private:
    void OnAwake() override;
    void OnOpenRequested(const TessoraCore::Mediator::OpenMoreGamesPanel& /*message*/) { OpenPanel(); }

    Handle<UiMoreGamesIconsPanelAnimations> _animations;
    Handle<UiMoreGamesIconsPanelInitializer> _initializer;
    bool _isOpen = false;
};

/// Adds the closed strip to the scene, on a canvas of its own.
UiMoreGamesIconsPanel& AddMoreGamesStrip(int sortOrder);

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
