/*
 * Builds the end-of-game window and hands its parts to FinishGameWindow, which fills in the texts
 * later. The panel holds a row of scores above a row of buttons, while the scenes, ribbon and
 * title hang on crests at its top. The order of the calls matters twice: the scenes look up the
 * panel's PanelPlacement, and later crests lie over earlier ones.
 */
#include <string>
#include <utility>

#include "kit/Surfaces.h"
#include "screens/results/FinishGameScenes.h"
#include "screens/results/FinishGameWindow.h"
#include "screens/results/ResultParts.h"
#include "screens/windows/PanelPlacement.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

using namespace ResultParts;

namespace {

// Returns the number's label, which DisplayScores rewrites for each game.
Label& AddFinalScore(SceneObject& line, TeamType team) {
    return AddFigure(AddTeamTile(line, team, 96), "Total", {0, -12}, 48, Kit::Colors::Text);
}

/// Returns its icon.
Image& AddShareButton(FinishGameWindow& window, SceneObject& line, std::string name) {
    Button& button = Kit::AddSecondaryButton(line, "Share");
    button.Object().SetName(std::move(name));
    window.share.emplace_back(button);
    Image& icon = Kit::AddIcon(button.Object(), "share", Kit::Colors::Text, 20);
    // Moves the icon in front of the button's text, which was added first.
    icon.Object().SetSiblingIndex(0);
    return icon;
}

void AddButtons(FinishGameWindow& window, SceneObject& panel) {
    SceneObject& line = Kit::AddLine(panel, "Buttons");
    // The helper returns the icon, so the button is its parent. This icon never changes and needs
    // no handle.
    window.m_NormalShare = AddShareButton(window, line, "NormalShare").Object().Parent();
    window.appIcon = AddShareButton(window, line, "SocialShare");
    window.m_SocialShare = window.appIcon->Object().Parent();
    window.whatsappIcon = Sprite::Load("icons/chat");
    window.facebookIcon = Sprite::Load("icons/people");

    window.continueButton = Kit::AddPrimaryButton(line, "Continue");
    window.continueButton->Object().SetName("NextGame");
    // OnFinishShowing enables it.
    window.continueButton->SetInteractable(false);
}

}  // namespace

FinishGameWindow& AddFinishGameWindow(SceneObject& canvas, std::shared_ptr<const Configurations> configs,
                                      SceneObject& mrec) {
    auto& window = AddWindow<FinishGameWindow>(canvas, Backdrop::Blocking);
    window.configs = std::move(configs);
    window.m_MrecReferenceRectTransform = mrec;
    window.background->SetTint(Kit::Colors::Backdrop.WithAlpha(0.84f));  // the scenes play on it, not on a panel

    SceneObject& panel = Kit::AddPanel(*window.content);
    // Has to come before the scenes, which register their scenery with it to be shrunk.
    panel.Add<PanelPlacement>(mrec, FinishGameSceneHeight);
    // The top padding keeps the scores clear of the ribbon that hangs into the panel.
    SceneObject& scores = Kit::AddLine(panel, "Teams", Kit::Gap, {.Top = RibbonRoom + Kit::Gap});
    window.scoreUs = AddFinalScore(scores, TeamType::Us);
    window.scoreThem = AddFinalScore(scores, TeamType::Them);
    AddButtons(window, panel);

    // From back to front: the lose scene, the plain ribbon, the win scene with its own ribbon, and
    // the title, which stays readable over either.
    AddLoseScene(window, panel);
    AddRibbon(AddCrest(panel, "Ribbon"), false);  // a win unfurls its own over it
    AddWinScene(window, panel);
    // Empty until DisplayWinner sets the outcome.
    window.result = AddRibbonTitle(AddCrest(panel, "Result"), {});
    return window;
}

}  // namespace EuchreGame::UI
