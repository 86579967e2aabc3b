/*
 * Gives each registered button the same guard: a tap kills the input, and the answer runs only if
 * the popup still stands.
 */
#include "screens/prompts/BiddingPopup.h"

#include <utility>

#include "table/animation/AnimationHelper.h"

namespace EuchreGame::UI {

void BiddingPopup::AddAnswer(Button& button, Handler<> answer) {
    _answers.emplace_back(button);
    const auto answerIfStillAsked = [this, answer = std::move(answer)] {
        if (!IsDismissed()) answer();
    };
    AnimationHelper::AddListenerWithBounce(button, {this, answerIfStillAsked}, {this, &BiddingPopup::DisableInput});
}

void BiddingPopup::SetInteractable(bool isInteractable) const {
    goAlone->SetInteractable(isInteractable);
    // `pass` is covered only when it was registered through AddAnswer.
    for (const Handle<Button>& button : _answers) button->SetInteractable(isInteractable);
}

}  // namespace EuchreGame::UI
