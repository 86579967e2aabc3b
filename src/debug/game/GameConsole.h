// A panel over the table with an account of the hand in play, and a second one with the game's timings.
#pragma once

#include <string_view>

#include "core/utilities/SceneSingleton.h"
#include "engine/ui/Label.h"

namespace EuchreGame {

/// Empties itself at the start of every hand.
class GameConsole final : public SceneSingleton<GameConsole> {
public:
    void Log(std::string_view message);
    void Clear() { stackTrace->SetText({}); }

    /// Shows the lines from the first on.
    void Open();
    void Close() { content->SetActive(false); }
    void Toggle() { IsOpen() ? Close() : Open(); }
    bool IsOpen() const { return content->IsActiveSelf(); }

    void OpenAnimationTab() { contentAnimations->SetActive(true); }
    void CloseAnimationTab() { contentAnimations->SetActive(false); }
    void ToggleAnimation() { IsOpenAnimation() ? CloseAnimationTab() : OpenAnimationTab(); }
    bool IsOpenAnimation() const { return contentAnimations->IsActiveSelf(); }

    Handle<SceneObject> content;
    Handle<SceneObject> contentAnimations;
    /// Hangs from the top of its parent, with its pivot in the middle.
    Handle<Label> stackTrace;

private:
    void OnAwake() override { Clear(); }
    void OnStart() override;
    void FollowPlay();
};

}  // namespace EuchreGame
