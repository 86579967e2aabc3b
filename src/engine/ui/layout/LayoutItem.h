// An object's own say in its size.
#pragma once

#include <optional>

#include "engine/ui/layout/Layout.h"

struct LayoutItemSettings {
    std::optional<float> MinWidth;
    std::optional<float> MinHeight;
    std::optional<float> PreferredWidth;
    std::optional<float> PreferredHeight;
    std::optional<float> FlexibleWidth;
    std::optional<float> FlexibleHeight;
    /// The parent's layout leaves the object alone.
    bool IsIgnored = false;
};

/// Each value that is set replaces what the object's content asks for.
class LayoutItem final : public WithSettings<LayoutItemSettings> {
public:
    using WithSettings::WithSettings;
};

struct FitSettings {
    bool Width = false;
    bool Height = true;
};

/// Gives the object its preferred size, along an axis that no parent layout controls.
class FitToContent final : public WithSettings<FitSettings> {
public:
    using WithSettings::WithSettings;
};
