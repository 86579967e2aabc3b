// The kit's parts, made compact enough for the strip of table between the up card and the user's hand.
#pragma once

#include <string>
#include <utility>

#include "engine/ui/controls/Toggle.h"
#include "kit/Content.h"

namespace EuchreGame::UI {

inline constexpr float PromptWidth = 276;
inline constexpr float NarrowPromptWidth = 232;
inline constexpr float PromptGap = 8;
inline constexpr float GoAloneHeight = Kit::TapSize;

/// It stands on the middle of `parent`.
SceneObject& AddPromptPanel(SceneObject& parent, float width = PromptWidth);
Label& AddQuestion(SceneObject& parent, std::string text, TextAlign align);
Toggle& AddGoAloneSwitch(SceneObject& parent);

/// A line of text on a plate that is as wide as the text.
Label& AddHint(SceneObject& parent, std::string text);

/// Gives a part's object a name by which it can be found.
template <class Part>
Part& Named(std::string name, Part& part) {
    part.Object().SetName(std::move(name));
    return part;
}

}  // namespace EuchreGame::UI
