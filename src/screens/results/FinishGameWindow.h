// Closes a game: the final score, a trophy or a rainy day, and the way to the next game.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/controls/Button.h"
#include "screens/windows/Window.h"
#include "screens/windows/WindowAds.h"

namespace EuchreGame::UI {

// The public handles are filled in by AddFinishGameWindow and the scene builders. They have to be
// set before OnStart, which attaches to the buttons, and before a game finishes. One window is
// reused for all games, so whatever a game changes here is set anew or undone for the next.
class FinishGameWindow final : public Window {
public:
    static constexpr std::string_view YouWinTheGame = "You win the game!";
    static constexpr std::string_view YouLoseTheGame = "You lost the game!";
    // Seconds between the end of the game and the window's opening.
    static constexpr double DelayToShow = 3;

    // The clips of the three animators.
    static constexpr std::string_view TrophyClip = "WinTrophyFall";
    // Played on an animator of its own, because it loops while the trophy's clip has to finish.
    static constexpr std::string_view RaysClip = "WinRays";
    static constexpr std::string_view LoseClip = "Lose";

    std::shared_ptr<const Configurations> configs;
    Handle<Button> continueButton;
    // The plain and the social button; both lead to OnShare.
    std::vector<Handle<Button>> share;
    Handle<SceneObject> win;
    Handle<SceneObject> lose;
    Handle<Label> result;
    Handle<Label> scoreUs;
    Handle<Label> scoreThem;
    Handle<Animator> winTrophyAnimator;
    Handle<Animator> winRaysAnimator;
    Handle<Animator> loseAnimator;
    // The confetti only. The glitter is started by the trophy's animator, so it needs no handle
    // here.
    Handle<UiParticles> particleWinSystem;
    /// Stands for the app that the player is most likely to share with.
    Handle<Image> appIcon;
    Sprite whatsappIcon;
    Sprite facebookIcon;
    // SetCorrectAppIcon leaves exactly one of this and `m_NormalShare` active.
    Handle<SceneObject> m_SocialShare;
    Handle<SceneObject> m_NormalShare;
    // Marks where the ad is shown once the window has opened.
    Handle<SceneObject> m_MrecReferenceRectTransform;

private:
    void OnStart() override;
    void OnFinishShowing() override;
    void OnDismissed() override;

    void OnFinishGame(const IGame& game);
    Task<> DisplayWindowRoutine(std::shared_ptr<const IGame> game);
    void DisplayScores(const IGame& game) const;
    void DisplayWinner(const IGame& game);
    Task<> PlayWinAnimation();
    Task<> PlayLoseAnimation();

    void SetCorrectAppIcon() const;
    void SetSocialSharing(bool socialSharing) const;
    void OnShare() const;
    void OnPressContinue();

    void EnableInput() const { continueButton->SetInteractable(true); }
    // Leaves the share buttons alone.
    void DisableInput() const { continueButton->SetInteractable(false); }

    // Held from the game's end until Continue or a dismissal, and so also the sign that the ads
    // still need clearing.
    AdVisibilityBan _finishGameBan{"Finish Game"};
};

FinishGameWindow& AddFinishGameWindow(SceneObject& canvas, std::shared_ptr<const Configurations> configs,
                                      SceneObject& mrec);

}  // namespace EuchreGame::UI
