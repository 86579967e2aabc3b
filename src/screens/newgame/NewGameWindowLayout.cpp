/*
 * Builds the new game prompt: a blocking window with a panel, its texts and two buttons, whose
 * handles it stores in the window that it returns.
 */
#include "kit/Surfaces.h"
#include "screens/newgame/NewGameWindow.h"
#include "screens/windows/PanelPlacement.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

NewGameWindow& AddNewGameWindow(SceneObject& canvas, SceneObject& mrec) {
    auto& window = AddWindow<NewGameWindow>(canvas, Backdrop::Blocking);
    // ShowMrecSoon dereferences this handle shortly after each opening.
    window.m_MrecRectTransform = mrec;

    SceneObject& panel = Kit::AddPanel(*window.content);
    panel.Add<PanelPlacement>(mrec);
    Kit::AddEmblem(panel, "refresh");
    Kit::AddText(panel, "Start a new game?", Kit::TextRole::Title, TextAlign::Center);
    Kit::AddText(panel, "The game in progress will be lost.", Kit::TextRole::Body, TextAlign::Center);

    SceneObject& buttons = Kit::AddLine(panel, "Buttons", Kit::Gap, {.Top = 4});
    // NewGameWindow::OnCreate dereferences both button handles, so they have to be set before it
    // runs.
    window.cancel = Kit::AddSecondaryButton(buttons, "Cancel");
    window.cancel->Object().SetName("KeepPlaying");
    window.newGame = Kit::AddPrimaryButton(buttons, "New game");
    window.newGame->Object().SetName("StartNewGame");
    return window;
}

}  // namespace EuchreGame::UI
