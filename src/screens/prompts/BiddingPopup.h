// What the questions of the two bidding rounds share.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "rules/configs/Configurations.h"
#include "screens/windows/Window.h"

namespace EuchreGame::UI {

/// One opening gives one answer: the controls are dead from a tap until the next opening.
class BiddingPopup : public Window {
public:
    void EnableInput() const { SetInteractable(true); }
    void DisableInput() const { SetInteractable(false); }

    bool IsCanadianLoner() const { return configurations->CanadianLoner; }

    std::shared_ptr<Configurations> configurations;
    Handle<Toggle> goAlone;
    Handle<Button> pass;

protected:
    void OnShow() override { EnableInput(); }

    /// The answer is given when the button has bounced, unless another game has begun by then.
    void AddAnswer(Button& button, Handler<> answer);
    bool IsGoingAlone() const { return goAlone->IsOn(); }

private:
    void SetInteractable(bool isInteractable) const;

    std::vector<Handle<Button>> _answers;
};

}  // namespace EuchreGame::UI
