// The kit's parts that are only looked at, and the stacks that arrange parts. Each function adds one child to `parent`.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LinearLayout.h"
#include "kit/Theme.h"

namespace Kit {

/// Children from the top down, each as wide as the column.
SceneObject& AddColumn(SceneObject& parent, std::string name, float spacing = Gap, Insets padding = {});
/// Children from left to right, centred in height. Those that `Stretch` share the spare width equally.
SceneObject& AddLine(SceneObject& parent, std::string name, float spacing = Gap, Insets padding = {});

/// These three set the size that an object asks of a stack, and has outside one.
void Stretch(SceneObject& object, float share = 1);
void FixSize(SceneObject& object, Vec2 size);
void FixHeight(SceneObject& object, float height);

/// A caption is muted; other text is bright.
Label& AddText(SceneObject& parent, std::string text, TextRole role = TextRole::Body,
               TextAlign align = TextAlign::Left);

/// `name` is one of `sprites/icons`.
Image& AddIcon(SceneObject& parent, std::string_view name, Color color = Colors::Text, float size = IconSize);
/// An icon on a tinted disc, to head a dialog.
SceneObject& AddEmblem(SceneObject& parent, std::string_view icon, Color color = Colors::Accent);

SceneObject& AddSeparator(SceneObject& parent);
/// Turns for as long as it is active, whatever the time scale.
SceneObject& AddSpinner(SceneObject& parent);
/// Returns the bar, which `SetFillAmount` fills.
Image& AddProgressBar(SceneObject& parent);

}  // namespace Kit
