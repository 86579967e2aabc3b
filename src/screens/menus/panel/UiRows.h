// The rows that a menu page is made of.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace EuchreGame::UI {

/// A row with a caption, and the base of the others.
class UiLabel : public Component {
public:
    Handle<::Label> Label;
    /// The line that follows the row, if one does.
    Handle<SceneObject> Separator;

    /// Shows or hides the row together with its separator.
    void SetShown(bool isShown) const;
    /// Puts one of the kit's icons before the caption.
    void AddIcon(std::string_view name) const;
};

/// A caption and a value.
class UiLabelText final : public UiLabel {
public:
    Handle<::Label> Text;
    /// On a tablet the value keeps a wide margin on its left, which leaves the caption its room.
    bool m_TweakTabletTextPositionStatistics = false;

    static constexpr float TabletTextMarginLeft = 345;

protected:
    void OnStart() override;
};

/// The heading of a section of figures.
class UIStatisticsLabel final : public UiLabel {
public:
    Handle<Image> LabelSprite;
};

class UiButton : public UiLabel {
public:
    Handle<::Button> Button;
};

class UiButtonText final : public UiButton {
public:
    Handle<::Label> Text;
};

class UiButtonWithIndicator final : public UiButton {
public:
    /// The dot that asks for attention.
    Handle<Image> indicator;

    void EnableIndicator(bool isVisible) const { indicator->Object().SetActive(isVisible); }
    void EnableSettingsButton(bool isVisible) const { SetShown(isVisible); }
};

class UiButtonImage final : public UiButton {
public:
    Handle<::Image> Image;

    void SetImageSize(Vec2 size) const;
};

/// Shows one picture in several places.
class UiButtonMultiple final : public UiButton {
public:
    std::vector<Handle<::Image>> Image;

    void SetImages(const Sprite& sprite) const;
};

}  // namespace EuchreGame::UI
