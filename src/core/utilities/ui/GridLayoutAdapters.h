// Components that suit the grid layout on their object to the screen.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Tessora {

/// As many columns as fit, within bounds.
class FlexibleColumnsGridLayoutAdapter final : public Component {
public:
    /// The minimum wins when the two cross.
    int MinColumnsCount = 0;
    int MaxColumnsCount = 0;

protected:
    void OnFrame() override;

private:
    int lastColumnsCount = 0;
};

/// Other cells for a tall, narrow screen.
class NarrowScreenGridLayoutAdapter final : public Component {
public:
    struct Config {
        Vec2 CellSize;
        Vec2 Spacing;
    };

    static constexpr float NarrowAspectEdge = 9.0f / 17;

    /// The screen's width over its height.
    static float Aspect();
    static bool IsScreenNarrow() { return Aspect() <= NarrowAspectEdge; }

    /// One that is left out leaves the grid as it is.
    std::optional<Config> Normal;
    std::optional<Config> Narrow;

protected:
    void OnFrame() override;

private:
    float lastAspect = 0;
};

}  // namespace Tessora
