// The bubble that shows for a moment at a seat that has passed.
#pragma once

#include "rules/Seat.h"
#include "screens/windows/Window.h"

namespace EuchreGame::UI {

class PassPopup final : public Window {
public:
    static constexpr double DelayUntilHide = 0.4;

    void OnPlayerPass(const IPlayerController& player);

    Seat seat = Seat::Bottom;

protected:
    void OnStart() override;
    void OnShow() override;

private:
    Task<> HideAfterDelay();
};

/// Adds a seat's bubble to `parent`, whose units are the kit's. The bubble follows the seat's name plate.
void BuildPassPopup(SceneObject& parent, Seat seat, SceneObject& namePlate);

}  // namespace EuchreGame::UI
