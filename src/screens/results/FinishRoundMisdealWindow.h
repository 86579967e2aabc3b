// The notice that nobody named trump, after which the cards are dealt again.
#pragma once

#include <memory>

#include "rules/configs/Configurations.h"
#include "screens/windows/Window.h"

namespace EuchreGame::UI {

class FinishRoundMisdealWindow final : public Window {
public:
    std::shared_ptr<const Configurations> configs;
    float timeUntilShow = 2;
    float timeUntilContinue = 3;

private:
    void OnStart() override;
    void OnShow() override;

    void OnTieRound() { StartRoutine(ShowAfterDelay()); }
    Task<> ShowAfterDelay();
    Task<> ContinueAfterDelay();
    void ContinueGame();
};

FinishRoundMisdealWindow& AddMisdealWindow(SceneObject& canvas, std::shared_ptr<const Configurations> configs);

}  // namespace EuchreGame::UI
