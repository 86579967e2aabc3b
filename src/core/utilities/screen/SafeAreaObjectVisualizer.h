// A developer's aid that outlines the safe area as it is in the component's first frame.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace TessoraCore::SafeArea {

inline constexpr Color OutlineColor{1, 0, 1, 1};
inline constexpr float OutlineThickness = 8;

class SafeAreaObjectVisualizer final : public Component {
protected:
    void OnStart() override;
    void OnOverlay() override;

private:
    Rect _rect;
};

}  // namespace TessoraCore::SafeArea
