// A strip along the top of the screen with the frame rate and the memory in use.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace TessoraCore::DebugSystem {

/// Sums up the frames twice a second, on real time.
class ProfilerOverlay final : public Component {
public:
    static constexpr std::string_view TemplatePath = "ProfilerOverlay";

    /// Outlives the scene, and lets every finger through.
    static void Build(SceneObject& root);

    Handle<Label> Readout;

private:
    struct Sample {
        int Frames = 0;
        float Seconds = 0;
        float LongestFrame = 0;
    };

    void OnFrame() override;

    Sample _sample;
};

/// Moves the overlay, whose units are pixels, below a top notch.
class ProfilerOverlayPositioning final : public Component {
public:
    Handle<SceneObject> rectToAdjust;

private:
    void OnStart() override;
};

}  // namespace TessoraCore::DebugSystem
