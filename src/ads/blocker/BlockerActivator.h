// Covers the screen while a full-screen ad is asked for. A tap gets the player out if the ad never comes or never ends.
#pragma once

#include <functional>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "framework/contracts/ads/AdMessages.h"

namespace Tessora::Modules::Advertisement::Ui {

/// Needs a button and an image on its object.
class BlockerActivator final : public Component {
public:
    static constexpr float TimeoutInSeconds = 3;

    void Show(std::function<void()> action);
    void Hide(bool withCallback);

    /// In real time: the menus hold game time at zero.
    double ElapsedTime() const;
    bool ShouldHandleTaps() const;

    /// Colours the blocker, for testers: red while it ignores taps, then green.
    bool IsVisible = false;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnAdOpened(const TessoraCore::Ads::AdOpened& opened);
    void OnTap();

    Handle<Button> _button;
    Handle<Image> _image;
    const Color _visibleColor{1, 0, 0, 0.5f};
    const Color _enabledColor{0, 1, 0, 0.5f};
    Color _originalColor;
    std::function<void()> _callbackAction;
    double _blockerShownTimestamp = 0;
    bool _wasAdShown = false;
};

}  // namespace Tessora::Modules::Advertisement::Ui
