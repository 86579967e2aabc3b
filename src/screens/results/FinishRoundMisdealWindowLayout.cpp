/*
 * Builds the misdeal notice as a window with a blocking backdrop and one panel that holds an
 * emblem, a title and a sentence.
 */
#include <utility>

#include "kit/Surfaces.h"
#include "screens/results/FinishRoundMisdealWindow.h"
#include "screens/windows/PanelPlacement.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

FinishRoundMisdealWindow& AddMisdealWindow(SceneObject& canvas, std::shared_ptr<const Configurations> configs) {
    auto& window = AddWindow<FinishRoundMisdealWindow>(canvas, Backdrop::Blocking);
    // ContinueAfterDelay dereferences this pointer, so it has to be set before the window is first
    // shown.
    window.configs = std::move(configs);

    SceneObject& panel = Kit::AddPanel(*window.content, "Panel", 280);
    panel.Add<PanelPlacement>();
    Kit::AddEmblem(panel, "cards");
    Kit::AddText(panel, "Misdeal", Kit::TextRole::Title, TextAlign::Center);
    Kit::AddText(panel, "Nobody named trump, so the next player deals a new hand.", Kit::TextRole::Body,
                 TextAlign::Center);
    return window;
}

}  // namespace EuchreGame::UI
