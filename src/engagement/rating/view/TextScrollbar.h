// The thin bar that shows which part of a long text a field has in view.
#pragma once

#include "engine/ui/Label.h"

namespace Tessora::Modules::AppRating {

/// Its object is the handle, which it moves along the height of its parent.
class TextScrollbar final : public Component {
public:
    explicit TextScrollbar(Label& text) : _text(text) {}

    /// The share of the text that is in view: 1 while all of it fits.
    float Size() const;

private:
    void OnLateFrame() override;

    Handle<Label> _text;
};

}  // namespace Tessora::Modules::AppRating
