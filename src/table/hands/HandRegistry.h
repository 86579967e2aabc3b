// Finds a seat's hand view among its descendants, and switches the hands' input.
#pragma once

#include <vector>

#include "core/utilities/SceneSingleton.h"
#include "table/hands/HandView.h"

namespace EuchreGame {

class HandRegistry final : public SceneSingleton<HandRegistry> {
public:
    /// Empty for a seat that has none.
    Handle<HandView> GetHandView(Seat seat) const;

    void EnableInput(Seat seat) { GetHandView(seat)->EnableInputForPlayableCards(); }
    void DisableInput(Seat seat) { GetHandView(seat)->DisableHandInput(true); }
    void DisableAllInput(bool affectColor);
    void SetStateOfHandView(bool state);

    /// These two turn the computer players' cards.
    void RevealCards();
    void HideCards();

protected:
    void OnAwake() override;

private:
    std::vector<Handle<HandView>> _handViewRegistry;
};

}  // namespace EuchreGame
