// What the kit's parts stand on: canvases, panels, dialogs and pages.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "kit/Controls.h"

namespace Kit {

/// Makes an object an overlay canvas in the kit's units, at one of the `Layers`.
Canvas& MakeCanvas(SceneObject& object, int sortOrder);

/// For a canvas with other units: a child that covers `parent`, in which one kit unit is `factor` of the parent's.
SceneObject& AddZoom(SceneObject& parent, float factor);

/// Dims all of `parent` and stops every finger.
Image& AddBackdrop(SceneObject& parent);

/// A column on a raised surface, in the middle of `parent`, as high as its content.
SceneObject& AddPanel(SceneObject& parent, std::string name = "Panel", float width = PanelWidth);

/// A backdrop with a panel on it, which is returned. An empty title or message is left out.
SceneObject& AddDialog(SceneObject& parent, std::string title, std::string message = {});

/// A column that scrolls. It covers `parent`, or takes the spare height of a column. Fill its `Content`.
ScrollView& AddScrollList(SceneObject& parent, float spacing = 0, Insets padding = {});

/// A rounded group within a page, for rows that belong together.
SceneObject& AddSection(SceneObject& parent, std::string name = "Section");

struct Page {
    Handle<Button> Back;
    Handle<Label> Title;
    /// What is added to it goes at its right end.
    Handle<SceneObject> Bar;
    Handle<ScrollView> List;
};

/// Covers `parent`, which must cover the screen: a title bar over a scrolling column, both within the `Room`.
Page AddPage(SceneObject& parent, std::string title, Handler<> onBack = {});

}  // namespace Kit
