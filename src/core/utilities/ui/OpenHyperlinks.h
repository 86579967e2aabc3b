// Opens the links of the label on its object, and colours the one under the pointer.
#pragma once

#include <optional>

#include "base/Color.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Label.h"

namespace TessoraCore::Utilities {

class OpenHyperlinks final : public Component, public PressListener {
public:
    bool doesColorChangeOnHover = true;
    Color hoverColor = Color::Hex(0x3C78FF);

    bool IsLinkHighlighted() const { return _currentLink.has_value(); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void ColorCurrentLink(std::optional<Color> color) const;

    Handle<Label> _text;
    std::optional<int> _currentLink;
};

}  // namespace TessoraCore::Utilities
