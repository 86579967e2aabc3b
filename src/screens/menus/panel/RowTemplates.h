// The looks of the menus' rows. Each function adds one empty row to a list.
#pragma once

#include "screens/menus/panel/UiRows.h"
#include "screens/menus/panel/UiToggle.h"

namespace EuchreGame::UI::RowTemplates {

SceneObject& SeparatorTemplate(SceneObject& list);
UiLabel& GroupTemplate(SceneObject& list);
UiLabel& LabelTemplate(SceneObject& list);
/// A button that does not look like one, pressed or not.
UiButton& VersionTemplate(SceneObject& list);
UIStatisticsLabel& StatisticsLabelTemplate(SceneObject& list);
UiLabelText& LabelTextTemplate(SceneObject& list);
UiToggle& ToggleTemplate(SceneObject& list);

UiButton& ButtonTemplate(SceneObject& list);
UiButtonText& ButtonTextTemplate(SceneObject& list);
UiButtonWithIndicator& ButtonWithIndicatorTemplate(SceneObject& list);
UiButtonImage& ButtonImageTemplate(SceneObject& list);
/// With a square picture, for a promoted app's icon.
UiButtonImage& ButtonImageTemplateCrossPromo(SceneObject& list);
UiButtonMultiple& ButtonTemplateMultiple(SceneObject& list);

}  // namespace EuchreGame::UI::RowTemplates
