// Announces who made trump, in either bidding round.
#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "screens/windows/Window.h"

namespace EuchreGame::UI {

/// Opens by itself, and closes early at the dealer's discard.
class OrderUpPopup final : public Window {
public:
    static constexpr std::string_view TextOrderUp = "{0} has ordered up!";
    static constexpr double DelayUntilHide = 2;

    void Show(const IPlayerController& currentPlayer);

    Handle<Label> orderUpText;

protected:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnDiscardCard(const ConstCardPtr& /*card*/, bool /*playSound*/) { Hide(); }
    Task<> HideAfterDelay();
};

/// Adds the notice to `parent`, whose units are the kit's.
void BuildOrderUpPopup(SceneObject& parent);

}  // namespace EuchreGame::UI
