// Plays named clips, one at a time.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

/// A clip stops where it is when the animator is disabled or its object deactivated.
class Animator : public Component {
public:
    Animator& AddClip(std::string name, AnimationClip clip);

    /// Replaces the playing clip and shows the new one's first pose at once. Throws std::invalid_argument for a name
    /// that has not been added.
    void Play(std::string_view name);
    void Stop() { _playing = nullptr; }

    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return _playing && _playing->first == name; }

    /// Plays whatever the time scale.
    bool IsUnscaled = false;
    /// Carries the name of a clip that has reached its end.
    Event<const std::string&> OnFinished;

private:
    using Clips = std::map<std::string, AnimationClip, std::less<>>;

    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void Show(const AnimationClip& clip) const;

    Clips _clips;
    const Clips::value_type* _playing = nullptr;
    float _seconds = 0;
};
